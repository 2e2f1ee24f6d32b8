#!/usr/bin/env bash
# Plays a built example in the emulator and checks what a player would see and hear.
#
#   run_example.sh GBRUN CART EXIT [--press ...] [--loud A:B] [--quiet A:B] [--pixels TABLE]
#                  -- LINE...
#
# The run must end with the exit value EXIT, and each LINE must be a whole line of the screen
# text (trailing blanks aside). --loud A:B wants a sound between frames A and B, --quiet A:B
# none there; either records the run's sound with gbrun --wav. --pixels TABLE wants the last
# picture's pixels that TABLE lists (lines of X Y RRGGBB).
set -u
gbrun=$1 cart=$2 want=$3
shift 3
args=() loud=() quiet=() pixels=
while [ $# -gt 0 ] && [ "$1" != -- ]; do
    case $1 in
    --loud) loud+=("${2:?--loud needs A:B}"); shift 2 ;;
    --pixels) pixels=${2:?--pixels needs a table}; shift 2 ;;
    --quiet) quiet+=("${2:?--quiet needs A:B}"); shift 2 ;;
    *) args+=("$1"); shift ;;
    esac
done
[ $# -gt 0 ] && shift

work=$(mktemp -d "${TMPDIR:-/tmp}/example.XXXXXX") || exit 2
trap 'rm -rf "$work"' EXIT
if [ $((${#loud[@]} + ${#quiet[@]})) -gt 0 ]; then
    args+=(--wav "$work/sound.wav")
fi

[ -n "$pixels" ] && args+=(--png "$work/shot.png")
screen=$("$gbrun" "${args[@]}" --text "$cart")
status=$?
fail=0
if [ "$status" != "$want" ]; then
    echo "exit value $status, expected $want"
    fail=1
fi
for line in "$@"; do
    if ! printf '%s\n' "$screen" | sed 's/ *$//' | grep -qxF -- "$line"; then
        echo "no screen line: '$line'"
        fail=1
    fi
done

# The recording is 16-bit stereo at 44100 Hz after a 44-byte header; the GameBoy's frame f
# starts near sample f * 738.4. A sound is a left-channel sample beyond 1000 either way.
peak() { # A:B: the loudest left sample from frame A to frame B
    awk -v a="${1%:*}" -v b="${1#*:}" '
        BEGIN { from = int(a * 738.4); to = int(b * 738.4) }
        NR > from && NR <= to { v = $1 < 0 ? -$1 : $1; if (v > top) top = v }
        END { print top + 0 }' "$work/left.txt"
}
if [ -f "$work/sound.wav" ]; then
    tail -c +45 "$work/sound.wav" | od -An -v -td2 -w4 | awk '{ print $1 }' >"$work/left.txt"
fi
for range in ${loud[@]+"${loud[@]}"}; do
    [ "$(peak "$range")" -gt 1000 ] || { echo "no sound in frames $range"; fail=1; }
done
for range in ${quiet[@]+"${quiet[@]}"}; do
    [ "$(peak "$range")" -le 1000 ] || { echo "a sound in frames $range"; fail=1; }
done
if [ -n "$pixels" ]; then
    python3 "$(dirname "$0")/../tests/runtime/colour/pixels.py" "$work/shot.png" "$pixels" || fail=1
fi

if [ $fail != 0 ]; then
    echo "screen:"
    printf '%s\n' "$screen"
fi
exit $fail
