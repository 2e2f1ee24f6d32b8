#!/usr/bin/env bash
# The whole chain over a generated project of twenty C files: tavrin timed end to end, and
# each tool's share of that time.
#
#   bench/driver/run.sh [KIT_DIR] [RUNS]     defaults: build-drv/kit, 5 runs
#
# Each run starts from the bare sources. The end-to-end figure is the median wall time of
# `tavrin -o bench *.c`. The shares come from running the very commands that tavrin echoed,
# one tool at a time, timed with the shell's clock; what the tools do not account for is the
# driver's own time (starting processes, writing link.lst).
set -eu
cd "$(dirname "$0")/../.."
root=$PWD
kit=$(cd "${1:-build-drv/kit}" && pwd)
runs=${2:-5}
for tool in tavrin prendu molvex okrand felvor ruskan; do
    [ -x "$kit/bin/$tool" ] || {
        echo "run.sh: $kit/bin/$tool is not built"
        exit 2
    }
done
export PATH="$kit/bin:$PATH"

work=$(mktemp -d "${TMPDIR:-/tmp}/bench-driver.XXXXXX")
trap 'rm -rf "$work"' EXIT
bench/driver/gen.sh "$work/src" 20 2 1
lines=$(cat "$work/src"/*.c | wc -l)

fresh() {
    rm -rf "$work/p" && cp -R "$work/src" "$work/p"
}
median() { sort -n | awk '{ v[NR] = $1 } END { print v[int((NR + 1) / 2)] }'; }

# One checked run, which also gives the commands to time one by one.
fresh
if ! (cd "$work/p" && tavrin -o bench $(cd "$work/p" && ls *.c) >"$work/echo.txt" 2>&1); then
    cat "$work/echo.txt"
    echo "run.sh: the chain failed on the generated project"
    exit 1
fi
sed -n 's/^-----> //p' "$work/echo.txt" >"$work/commands.txt"
rom_bytes=0
while read -r record; do
    rom_bytes=$((rom_bytes + 16#${record:1:2}))
done <"$work/p/bench.ihx"

totals=()
declare -A tool_runs=()
for ((r = 0; r < runs; r++)); do
    fresh
    files=$(cd "$work/p" && ls *.c)
    cd "$work/p"
    start=${EPOCHREALTIME/./}
    tavrin -o bench $files >/dev/null 2>&1
    end=${EPOCHREALTIME/./}
    cd "$root"
    totals+=($((end - start)))

    fresh
    declare -A spent=()
    cd "$work/p"
    while read -r -a argv; do
        name=${argv[0]##*/}
        start=${EPOCHREALTIME/./}
        "${argv[@]}" >/dev/null 2>&1 || true
        end=${EPOCHREALTIME/./}
        spent[$name]=$((${spent[$name]:-0} + end - start))
    done <"$work/commands.txt"
    cd "$root"
    for name in "${!spent[@]}"; do tool_runs[$name]+="${spent[$name]} "; done
    unset spent
done

# What starting a program costs: a kit program that only prints its usage.
starts=()
steps=$(wc -l <"$work/commands.txt")
for ((r = 0; r < runs; r++)); do
    start=${EPOCHREALTIME/./}
    for ((i = 0; i < steps; i++)); do "$kit/bin/ruskan" >/dev/null 2>&1 || true; done
    end=${EPOCHREALTIME/./}
    starts+=($((end - start)))
done

total=$(printf '%s\n' "${totals[@]}" | median)
start_cost=$(printf '%s\n' "${starts[@]}" | median)
declare -A tool_time=()
sum=0
for name in prendu molvex okrand felvor ruskan; do
    tool_time[$name]=$(tr ' ' '\n' <<<"${tool_runs[$name]}" | grep . | median)
    sum=$((sum + tool_time[$name]))
done

echo "Chain over 20 C files ($lines lines, $rom_bytes bytes of ROM), median of $runs runs"
awk -v t="$total" 'BEGIN { printf "tavrin end to end: %.1f ms\n\n", t / 1000 }'
printf '%-8s %6s %10s %9s %7s\n' tool calls "time (ms)" "per call" share
for name in prendu molvex okrand felvor ruskan; do
    calls=$(grep -c "bin/$name " "$work/commands.txt" || true)
    awk -v n="$name" -v c="$calls" -v t="${tool_time[$name]}" -v all="$sum" \
        'BEGIN { printf "%-8s %6d %10.1f %9.2f %6.1f%%\n", n, c, t / 1000, t / 1000 / c, 100 * t / all }'
done
awk -v s="$sum" -v t="$total" -v st="$start_cost" -v n="$steps" 'BEGIN {
    printf "%-8s %6d %10.1f %9s %6.1f%%\n", "steps", n, s / 1000, "", 100
    printf "\nThe steps, each timed alone, against the end-to-end time: %.1f ms left for the driver\n", (t - s) / 1000
    printf "itself (within the noise when near 0). Starting and ending a kit program costs\n"
    printf "%.2f ms (ruskan printing its usage), %.1f ms for the %d steps: %.0f%% of the chain.\n", st / n / 1000, st / 1000, n, 100 * st / t
}'
