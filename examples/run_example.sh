#!/usr/bin/env bash
# Plays a built example in the emulator and checks what a player would see.
#
#   run_example.sh GBRUN CART EXIT [--press ...]... -- LINE...
#
# The run must end with the exit value EXIT, and each LINE must be a whole line of the screen
# text (trailing blanks aside).
set -u
gbrun=$1 cart=$2 want=$3
shift 3
args=()
while [ $# -gt 0 ] && [ "$1" != -- ]; do
    args+=("$1")
    shift
done
[ $# -gt 0 ] && shift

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
if [ $fail != 0 ]; then
    echo "screen:"
    printf '%s\n' "$screen"
fi
exit $fail
