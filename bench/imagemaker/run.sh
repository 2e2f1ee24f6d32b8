#!/usr/bin/env bash
# Times ruskan over generated hex files of 1x, 10x and 100x records, and shows how its time
# and peak memory grow with the input.
#
#   bench/imagemaker/run.sh [KIT_DIR] [RUNS] [RECORDS]   defaults: build-img/kit, 5 runs, 10000
#
# Each figure is the median wall time of RUNS runs, with the shell's clock; the peak memory
# comes from /usr/bin/time -v when it is installed.
set -eu
cd "$(dirname "$0")/../.."
kit=$(cd "${1:-build-img/kit}" && pwd)
runs=${2:-5}
base=${3:-10000}
[ -x "$kit/bin/ruskan" ] || {
    echo "run.sh: $kit/bin/ruskan is not built"
    exit 2
}
ruskan=$kit/bin/ruskan

work=$(mktemp -d "${TMPDIR:-/tmp}/bench-ruskan.XXXXXX")
trap 'rm -rf "$work"' EXIT
now_us() { echo "${EPOCHREALTIME/./}"; }
median() { sort -n | awk '{ v[NR] = $1 } END { print v[int((NR + 1) / 2)] }'; }

echo "ruskan over generated Intel hex (14-byte records), median of $runs runs"
printf '%10s %10s %10s %10s %8s %10s\n' records "hex size" "time (ms)" "MB/s" ratio "peak mem"
first=""
for scale in 1 10 100; do
    records=$((base * scale))
    bench/imagemaker/gen.sh "$work/in.ihx" "$records" 1
    bytes=$(stat -c %s "$work/in.ihx")
    "$ruskan" "$work/out.gb" "$work/in.ihx" || {
        echo "run.sh: ruskan failed on the generated input"
        exit 1
    }
    times=()
    for ((r = 0; r < runs; r++)); do
        start=$(now_us)
        "$ruskan" "$work/out.gb" "$work/in.ihx"
        end=$(now_us)
        times+=($((end - start)))
    done
    t=$(printf '%s\n' "${times[@]}" | median)
    [ -n "$first" ] || first=$t
    peak="-"
    if [ -x /usr/bin/time ]; then
        peak=$(/usr/bin/time -v "$ruskan" "$work/out.gb" "$work/in.ihx" 2>&1 >/dev/null |
            sed -n 's/.*Maximum resident set size (kbytes): *//p')
        peak="$peak KB"
    fi
    awk -v n="$records" -v b="$bytes" -v t="$t" -v f="$first" -v p="$peak" 'BEGIN {
        printf "%10d %9.1fM %10.1f %10.1f %7.1fx %10s\n", n, b / 1048576, t / 1000,
            (b / 1048576) / (t / 1e6), t / f, p }'
done
