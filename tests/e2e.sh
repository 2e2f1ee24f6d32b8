#!/usr/bin/env bash
# Builds a cartridge from one end-to-end case and runs it in the emulator.
#
#   e2e.sh KIT_DIR CASE_DIR [MOLVEX_OPTION...]
#
# A case directory holds the program's sources (*.c, *.s, *.asm, *.rel, linked in name order
# after the run-time object) and:
#   gbrun.args       optional extra arguments for gbrun (--frames N, --press BUTTONS@FRAME ...)
#   expected/exit    the low byte of main's value (absent: 0); 124 means the run must time out
#   expected/screen  optional: the screen text that `gbrun --text` must print
#   expected/screen.O optional: the screen text instead when compiled with -O, for a program
#                    that counts events against time
#   expected/link    optional: the link must fail with status 1 and say each line of this file;
#                    the image it still writes is run, to show the run-time's own guard
# The chain is run step by step, as the driver runs it, so a failing step is named.
set -u
kit=$(cd "$1" && pwd) || exit 2
case_dir=$(cd "$2" && pwd) || exit 2
shift 2
compile_options=("$@")
bin="$kit/bin"
# The link bases the driver gives, from the kit's one record of the memory layout.
. "$kit/lib/layout.sh" || exit 2

scratch=$(mktemp -d "${TMPDIR:-/tmp}/e2e.XXXXXX") || exit 2
cp -R "$case_dir"/. "$scratch"/
rm -rf "$scratch/expected"
cd "$scratch" || exit 2

step() {
    if ! "$@" >>build.log 2>&1; then
        echo "e2e: step failed: $*"
        cat build.log
        echo "e2e: scratch directory kept at $scratch"
        exit 1
    fi
}

: >link.lst.tmp
for src in $(ls | grep -E '\.(c|s|asm|rel)$' | sort); do
    base=${src%.*}
    case "$src" in
    *.c)
        step "$bin/prendu" "$base.c" "$base.cpp"
        step "$bin/molvex" ${compile_options[@]+"${compile_options[@]}"} "$base.cpp"
        step "$bin/okrand" -lo "$base.s"
        ;;
    *.s | *.asm) step "$bin/okrand" -lo "$src" ;;
    esac
    echo "$base.rel" >>link.lst.tmp
done
{ cat link.lst.tmp; echo "# End"; } >link.lst
link=$case_dir/expected/link
if [ -f "$link" ]; then
    "$bin/felvor" -imc $KIT_LINK_BASES cart.ihx "$kit/lib/hovrel.rel" @link.lst >>build.log 2>&1
    status=$?
    said=1
    while IFS= read -r line; do grep -qF -- "$line" build.log || said=0; done <"$link"
    if [ "$status" != 1 ] || [ "$said" = 0 ]; then
        echo "e2e: the link gave status $status, expected 1 with the lines of $link"
        cat build.log
        echo "e2e: scratch directory kept at $scratch"
        exit 1
    fi
else
    step "$bin/felvor" -imc $KIT_LINK_BASES cart.ihx "$kit/lib/hovrel.rel" @link.lst
fi
step "$bin/ruskan" cart.gb cart.ihx

args=()
[ -f "$case_dir/gbrun.args" ] && read -r -a args <"$case_dir/gbrun.args"
"$bin/gbrun" "${args[@]}" --text cart.gb >screen.txt 2>gbrun.err
status=$?

screen=$case_dir/expected/screen
[ "${compile_options[*]-}" = -O ] && [ -f "$screen.O" ] && screen=$screen.O

fail=0
want=0
[ -f "$case_dir/expected/exit" ] && want=$(tr -d ' \n' <"$case_dir/expected/exit")
if [ "$status" != "$want" ]; then
    echo "e2e: gbrun exit status $status, expected $want"
    cat gbrun.err
    fail=1
fi
if [ -f "$screen" ] && ! diff -u "$screen" screen.txt; then
    echo "e2e: screen text differs"
    fail=1
fi
if [ "$fail" = 0 ]; then
    cd / && rm -rf "$scratch"
    exit 0
fi
echo "--- screen ---"
cat screen.txt
echo "e2e: scratch directory kept at $scratch"
exit 1
