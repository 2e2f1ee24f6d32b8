#!/usr/bin/env bash
# The run-time's calls across banks on a real controller: the modules here (main.s at home,
# the others in their banks) linked as a banked ROM of 512 banks into an MBC5 cartridge of
# 8 MB, run in the emulator; it must show "ok" and then stop with set_rom_bank's message (no
# exit record: gbrun times out).
#
#   check.sh KIT_DIR CASE_DIR
set -u
kit=$(cd "$1" && pwd) || exit 2
here=$(cd "$2" && pwd) || exit 2
. "$kit/lib/layout.sh" || exit 2
work=$(mktemp -d "${TMPDIR:-/tmp}/banks.XXXXXX") || exit 2
trap 'rm -rf "$work"' EXIT
cd "$work" || exit 2
: >build.log
: >link.lst
for src in "$here"/*.s; do
    name=$(basename "$src" .s)
    cp "$src" . && "$kit/bin/okrand" -lo "$name.s" >>build.log 2>&1 || {
        cat build.log
        exit 1
    }
    echo "$name.rel" >>link.lst
done
echo "# End" >>link.lst
"$kit/bin/felvor" -imcyr511 $KIT_LINK_BASES cart.ihx "$kit/lib/hovrel.rel" @link.lst >>build.log 2>&1 &&
    "$kit/bin/ruskan" --mbc=mbc5 --rom=8192 cart.gb cart.ihx >>build.log 2>&1 || {
    cat build.log
    exit 1
}
"$kit/bin/gbrun" --frames 300 --text cart.gb >screen.txt 2>run.err
status=$?
printf 'banks\nok\n\nset_rom_bank called\nfrom code in a bank\n' >expected.txt
if [ "$status" != 124 ] || ! head -n 5 screen.txt | diff -u expected.txt -; then
    echo "banks: gbrun status $status, expected 124 (a time-out) and the text above"
    cat run.err screen.txt
    exit 1
fi
exit 0
