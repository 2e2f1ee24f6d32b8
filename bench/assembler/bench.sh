#!/usr/bin/env bash
# Times okrand against the GNU assembler for the GameBoy CPU on the same generated program.
#
#   bench/assembler/bench.sh [KIT_DIR] [LINES]
#
# KIT_DIR is a built kit (default build/kit); LINES the instructions of the program (default
# 300000). Each assembler runs seven times; the best CPU time of each and their ratio are
# printed.
set -eu
here=$(cd "$(dirname "$0")" && pwd)
kit=$(cd "${1:-$here/../../build/kit}" && pwd)
lines=${2:-300000}
command -v z80-unknown-coff-as >/dev/null || { echo "z80-unknown-coff-as is not installed"; exit 2; }
work=$(mktemp -d "${TMPDIR:-/tmp}/okrand-bench.XXXXXX")
trap 'rm -rf "$work"' EXIT

python3 "$here/generate.py" "$lines" "$work/ours.s" "$work/gnu.s"
echo "program: $lines instructions, $(wc -l <"$work/ours.s") lines"

# One run: prints the CPU time (user + system) in milliseconds.
cpu_ms() {
    /usr/bin/time -f "%U %S" -o time.txt "$@" >/dev/null 2>&1 || true
    awk '{ printf "%d\n", ($1 + $2) * 1000 }' time.txt
}

cd "$work"
# The two run in turn, so a busy moment of the machine falls on both alike; the best of each
# counts.
ours=0
gnu=0
for i in 1 2 3 4 5 6 7; do
    o=$(cpu_ms "$kit/bin/okrand" -o ours.s)
    g=$(cpu_ms z80-unknown-coff-as -march=gbz80 -o gnu.o gnu.s)
    if [ "$ours" = 0 ] || [ "$o" -lt "$ours" ]; then ours=$o; fi
    if [ "$gnu" = 0 ] || [ "$g" -lt "$gnu" ]; then gnu=$g; fi
done
[ -s ours.rel ] || { echo "okrand failed on the generated program"; exit 1; }
echo "okrand:              ${ours} ms CPU ($(wc -c <ours.rel) bytes of object text)"
echo "z80-unknown-coff-as: ${gnu} ms CPU"
awk -v o="$ours" -v g="$gnu" 'BEGIN { if (o == 0) o = 1; printf "ratio GNU/okrand: %.2f (above 1: okrand is faster)\n", g / o }'
