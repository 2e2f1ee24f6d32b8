#!/usr/bin/env bash
# gbrun over a banked cartridge the kit built: a program whose main lands in a switchable bank,
# which calls a function in bank 3 and counts its starts in battery-backed cartridge RAM. Its
# third start spins in bank 3, so that run times out. Checks that --battery keeps the count
# across runs (the timed-out one too), that the time-out report and the trace give each place
# with the bank it ran in and name it by the symbols the linker wrote for that bank.
#
#   check.sh KIT_DIR CASE_DIR
set -u
kit=$(cd "$1" && pwd) || exit 2
case_dir=$(cd "$2" && pwd) || exit 2
bin="$kit/bin"
. "$kit/lib/layout.sh" || exit 2

scratch=$(mktemp -d "${TMPDIR:-/tmp}/gbrun-banked.XXXXXX") || exit 2
cp "$case_dir"/*.c "$scratch"/
cd "$scratch" || exit 2

failures=0
fail() {
    echo "banked: $*"
    failures=$((failures + 1))
}
step() {
    "$@" >>build.log 2>&1 && return 0
    echo "banked: step failed: $*"
    cat build.log
    exit 1
}

: >link.lst
for base in main far save; do
    step "$bin/prendu" "$base.c" "$base.cpp"
    step "$bin/molvex" "$base.cpp"
    step "$bin/okrand" -lo "$base.s"
    echo "$base.rel" >>link.lst
done
echo "# End" >>link.lst
step "$bin/felvor" -imcy -r $KIT_LINK_BASES cart.ihx "$kit/lib/hovrel.rel" @link.lst
step "$bin/ruskan" --mbc=mbc5 --ram=8 --battery cart.gb cart.ihx

# Where the linker put them, as BB:AAAA.
place_of() { awk -v name="$1" '$2 == name { print $1 }' cart.sym; }
main_place=$(place_of _main)
far_place=$(place_of _far_value)
starts_place=$(place_of _starts)
case "$far_place" in 03:4*) ;; *) fail "_far_value is at '$far_place', not in bank 3" ;; esac
case "$main_place" in 00:* | "") fail "_main is at '$main_place', not in a switchable bank" ;; esac

run() {
    "$bin/gbrun" --frames 60 "$@" >out.txt 2>err.txt
    status=$?
}
for count in 1 2; do
    run --battery cart.sav cart.gb
    [ "$status" = "$count" ] || fail "start $count: status $status"
    [ ! -s err.txt ] || fail "start $count said: $(cat err.txt)"
done
run --battery cart.sav cart.gb
[ "$status" = 124 ] || fail "start 3: status $status, expected a time-out"
grep -qx 'gbrun: no exit record: stopped at 03:4[0-9A-F]\{3\} _spin+[0-9A-F]\{4\} after 60 frames' \
    err.txt || fail "start 3 did not stop in bank 3's _spin: $(cat err.txt)"
run --battery cart.sav cart.gb --trace 100000
[ "$status" = 4 ] || fail "start 4: status $status (the timed-out start was not kept)"
grep -qx "$main_place _main+0000" out.txt || fail "the trace lacks '$main_place _main+0000'"
grep -qx "$far_place _far_value+0000" out.txt || fail "the trace lacks '$far_place _far_value+0000'"

# The whole RAM: one bank of 8 KB, the count where the linker put it.
[ "$(wc -c <cart.sav)" = 8192 ] || fail "cart.sav holds $(wc -c <cart.sav) bytes, not 8192"
offset=$((16#${starts_place#00:} - 0xA000))
count=$(od -An -tu1 -j "$offset" -N1 cart.sav | tr -d ' ')
[ "$count" = 4 ] || fail "cart.sav holds the count $count at $offset"

# Without the file, the program starts afresh and the file is left alone.
cp cart.sav kept.sav
run cart.gb
[ "$status" = 1 ] || fail "a start without --battery: status $status"
cmp -s cart.sav kept.sav || fail "a run without --battery changed cart.sav"

if [ "$failures" = 0 ]; then
    cd / && rm -rf "$scratch"
    exit 0
fi
echo "banked: scratch directory kept at $scratch"
exit 1
