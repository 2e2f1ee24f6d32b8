#!/usr/bin/env bash
# Times okrand against the GNU assembler for the GameBoy CPU on the same generated program.
#
#   bench/assembler/bench.sh [KIT_DIR] [LINES]
#
# KIT_DIR is a built kit (default build/kit); LINES the instructions of the program (default
# 300000). Each assembler runs five times; the best time of each and their ratio are printed.
set -eu
here=$(cd "$(dirname "$0")" && pwd)
kit=$(cd "${1:-$here/../../build/kit}" && pwd)
lines=${2:-300000}
command -v z80-unknown-coff-as >/dev/null || { echo "z80-unknown-coff-as is not installed"; exit 2; }
work=$(mktemp -d "${TMPDIR:-/tmp}/okrand-bench.XXXXXX")
trap 'rm -rf "$work"' EXIT

python3 "$here/generate.py" "$lines" "$work/ours.s" "$work/gnu.s"
echo "program: $lines instructions, $(wc -l <"$work/ours.s") lines"

best() { # best wall time in milliseconds of five runs of the command
    local best_ms=0 i start end ms
    for i in 1 2 3 4 5; do
        start=$(date +%s%N)
        "$@" >/dev/null
        end=$(date +%s%N)
        ms=$(( (end - start) / 1000000 ))
        if [ "$best_ms" = 0 ] || [ "$ms" -lt "$best_ms" ]; then best_ms=$ms; fi
    done
    echo "$best_ms"
}

cd "$work"
ours=$(best "$kit/bin/okrand" -o ours.s)
gnu=$(best z80-unknown-coff-as -march=gbz80 -o gnu.o gnu.s)
echo "okrand:              ${ours} ms ($(wc -c <ours.rel) bytes of object text)"
echo "z80-unknown-coff-as: ${gnu} ms"
awk -v o="$ours" -v g="$gnu" 'BEGIN { if (o == 0) o = 1; printf "ratio GNU/okrand: %.2f (above 1: okrand is faster)\n", g / o }'
