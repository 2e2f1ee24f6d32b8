#!/usr/bin/env bash
# Links the smallest program with the run-time object by the driver's link command and checks
# the cartridge's header bytes as the boot ROM does (logo, header checksum), the fields the
# run-time writes, and that the program runs and leaves its exit record.
#
#   check.sh KIT_DIR CASE_DIR
set -u
kit=$(cd "$1" && pwd) || exit 2
here=$(cd "$2" && pwd) || exit 2
. "$kit/lib/layout.sh" || exit 2
work=$(mktemp -d "${TMPDIR:-/tmp}/header.XXXXXX") || exit 2
trap 'rm -rf "$work"' EXIT
cd "$work" || exit 2
cp "$here/main.s" . || exit 2
printf 'main.rel\n# End\n' >link.lst
"$kit/bin/okrand" -lo main.s &&
    "$kit/bin/felvor" -imc $KIT_LINK_BASES cart.ihx "$kit/lib/hovrel.rel" @link.lst >link.out &&
    "$kit/bin/ruskan" cart.gb cart.ihx >image.out || { cat link.out image.out 2>/dev/null; exit 1; }

fail=0
bytes() { od -An -tx1 -v -j "$(($1))" -N "$2" cart.gb | tr -s ' \n' ' ' | sed 's/^ //; s/ $//'; }
expect() {
    local what=$1 got=$2 want=$3
    if [ "$got" != "$want" ]; then
        echo "header: $what is '$got', expected '$want'"
        fail=1
    fi
}

logo="ce ed 66 66 cc 0d 00 0b 03 73 00 83 00 0c 00 0d 00 08 11 1f 88 89 00 0e dc cc 6e e6 dd dd d9 99 bb bb 67 63 6e 0e ec cc dd dc 99 9f bb b9 33 3e"
expect "entry 0100-0103 (NOP, JP)" "$(bytes 0x100 2)" "00 c3"
expect "logo" "$(bytes 0x104 48)" "$logo"
expect "title" "$(bytes 0x134 16)" "47 42 4b 49 54 00 00 00 00 00 00 00 00 00 00 00"
expect "0144-014C" "$(bytes 0x144 9)" "00 00 00 00 00 00 01 00 00"
expect "image size" "$(wc -c <cart.gb | tr -d ' ')" 32768

# The boot ROM's header check: x = x - byte - 1 over 0134-014C must give the byte at 014D.
x=0
for b in $(bytes 0x134 25); do x=$(((x - 0x$b - 1) & 0xFF)); done
expect "header checksum" "$(bytes 0x14D 1)" "$(printf '%02x' "$x")"

# The global checksum: the sum of every byte but 014E-014F, high byte first.
sum=0
for b in $(od -An -tu1 -v cart.gb); do sum=$((sum + b)); done
stored=$(bytes 0x14E 2)
sum=$(((sum - 0x${stored% *} - 0x${stored#* }) & 0xFFFF))
expect "global checksum" "$stored" "$(printf '%02x %02x' $((sum >> 8)) $((sum & 0xFF)))"

# The emulator takes it as a GameBoy cartridge by its header, and main's value arrives.
"$kit/bin/gbrun" --dump "$KIT_EXIT_MARK:3" cart.gb >run.out 2>&1
status=$?
expect "gbrun status" "$status" 52
record=$(printf '%02x 34 12' "$KIT_EXIT_DONE")
grep -q "$record" run.out || { echo "header: exit record not $record:"; cat run.out; fail=1; }
exit $fail
