#!/usr/bin/env bash
# The compiler's benchmark: one generated C source of about 100,000 lines compiled by molvex and
# by gcc -S -O0 in the same hyperfine run, their ratio, and molvex's peak memory over sources of
# 10,000 and 100,000 lines (it should not grow with the input).
#
#   bench/compiler/run.sh [MOLVEX]     default: build-compiler/kit/bin/molvex
set -eu
here=$(cd "$(dirname "$0")" && pwd)
molvex=$(realpath "${1:-$here/../../build-compiler/kit/bin/molvex}")
for tool in hyperfine gcc /usr/bin/time; do
    command -v "$tool" >/dev/null || { echo "run.sh: $tool is missing"; exit 2; }
done
[ -x "$molvex" ] || { echo "run.sh: no molvex at $molvex"; exit 2; }

work=$(mktemp -d "${TMPDIR:-/tmp}/molvex-bench.XXXXXX")
trap 'rm -rf "$work"' EXIT
cd "$work"
bash "$here/gen.sh" small.c 10000 1
bash "$here/gen.sh" big.c 100000 1
echo "input: big.c, $(wc -l <big.c) lines, $(wc -c <big.c) bytes"

# Both must accept the source, or the comparison means nothing.
"$molvex" big.c >molvex.log || { cat molvex.log; echo "run.sh: molvex failed"; exit 1; }
gcc -S -O0 -w big.c -o big.gcc.s || { echo "run.sh: gcc failed"; exit 1; }

hyperfine -N -w 2 -r 10 --export-json times.json \
    -n molvex "$molvex big.c" -n "gcc -S -O0" "gcc -S -O0 -w big.c -o big.gcc.s" >/dev/null
read -r ours peer < <(python3 -c '
import json, sys
r = {x["command"]: x["median"] for x in json.load(open("times.json"))["results"]}
print(r["molvex"], r["gcc -S -O0"])')
awk -v a="$ours" -v b="$peer" 'BEGIN {
    printf "molvex      median %8.1f ms\n", a * 1000
    printf "gcc -S -O0  median %8.1f ms\n", b * 1000
    printf "ratio       gcc / molvex = %.1fx\n", b / a
}'
for f in small big; do
    rss=$(/usr/bin/time -f "%M" "$molvex" $f.c 2>&1 >/dev/null | tail -1)
    echo "molvex peak memory on $f.c ($(wc -l <$f.c) lines): $rss KB"
done
