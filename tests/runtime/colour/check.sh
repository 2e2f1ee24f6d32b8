#!/usr/bin/env bash
# The colour functions in the emulator: colour.c built for the colour GameBoy
# (--cgb=enhanced) must show expected/screen.colour and the pixels of expected/pixels; built
# without the flag it runs on the monochrome GameBoy, shows expected/screen.mono, and its
# picture is all greys.
#
#   check.sh KIT_DIR CASE_DIR
set -u
kit=$(cd "$1" && pwd) || exit 2
here=$(cd "$2" && pwd) || exit 2
work=$(mktemp -d "${TMPDIR:-/tmp}/colour.XXXXXX") || exit 2
trap 'rm -rf "$work"' EXIT
cd "$work" || exit 2
cp "$here/colour.c" . || exit 2

fail=0
run() { # NAME TAVRIN_OPTION...
    local name=$1
    shift
    if ! "$kit/bin/tavrin" "$@" -o "$name.gb" colour.c >build.log 2>&1; then
        cat build.log
        exit 1
    fi
    "$kit/bin/gbrun" --text --png "$name.png" "$name.gb" >"$name.txt" 2>"$name.err"
    local status=$?
    if [ "$status" != 0 ]; then
        echo "colour: $name: gbrun status $status"
        cat "$name.err"
        fail=1
    fi
    if ! diff -u "$here/expected/screen.$name" "$name.txt"; then
        echo "colour: $name: screen text differs"
        fail=1
    fi
}
run colour --cgb=enhanced
python3 "$here/pixels.py" colour.png "$here/expected/pixels" || fail=1
run mono
python3 "$here/pixels.py" mono.png --grey || fail=1
exit $fail
