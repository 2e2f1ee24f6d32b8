#!/usr/bin/env bash
# Start-up reaches main within two frames of power-on, having cleared the globals and set up
# the text screen: main.s ends the run as soon as it is entered.
#
#   check.sh KIT_DIR CASE_DIR
set -u
kit=$(cd "$1" && pwd) || exit 2
here=$(cd "$2" && pwd) || exit 2
. "$kit/lib/layout.sh" || exit 2
work=$(mktemp -d "${TMPDIR:-/tmp}/startup.XXXXXX") || exit 2
trap 'rm -rf "$work"' EXIT
cd "$work" || exit 2
cp "$here/main.s" . || exit 2
printf 'main.rel\n# End\n' >link.lst
"$kit/bin/okrand" -lo main.s >asm.out &&
    "$kit/bin/felvor" -imc $KIT_LINK_BASES cart.ihx "$kit/lib/hovrel.rel" @link.lst >link.out &&
    "$kit/bin/ruskan" cart.gb cart.ihx >image.out || { cat asm.out link.out image.out 2>/dev/null; exit 1; }

# The same on the colour GameBoy, where start-up also gives every palette its greys.
"$kit/bin/ruskan" --cgb=enhanced colour.gb cart.ihx >image.out || { cat image.out; exit 1; }

for cart in cart.gb colour.gb; do
    "$kit/bin/gbrun" --frames 10 --cycles $cart >run.out 2>&1
    status=$?
    if [ "$status" != 0 ]; then
        echo "startup: $cart: gbrun status $status, expected 0 (the screen or the globals not set up)"
        cat run.out
        exit 1
    fi
    cycles=$(sed -n 's/^cycles: //p' run.out)
    frames=$(sed -n 's/^frames: //p' run.out)
    if [ -z "$cycles" ] || [ "$cycles" -gt $((2 * 70224)) ] || [ "$frames" -gt 2 ]; then
        echo "startup: $cart: main reached after ${cycles:-?} cycles, in frame ${frames:-?}; at most 2 frames expected"
        exit 1
    fi
done
exit 0
