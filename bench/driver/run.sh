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
bench/driver/gen.sh "$work/src" 20 6 1
lines=$(cat "$work/src"/*.c | wc -l)

fresh() {
    rm -rf "$work/p" && cp -R "$work/src" "$work/p"
}
now_us() {
    local t=${EPOCHREALTIME/./}
    echo "$t"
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
cart_bytes=$(stat -c %s "$work/p/bench.gb")

totals=()
declare -A tool_runs=()
for ((r = 0; r < runs; r++)); do
    fresh
    files=$(cd "$work/p" && ls *.c)
    start=$(now_us)
    (cd "$work/p" && tavrin -o bench $files >/dev/null 2>&1)
    end=$(now_us)
    totals+=($((end - start)))

    fresh
    declare -A spent=()
    while read -r -a argv; do
        name=${argv[0]##*/}
        start=$(now_us)
        (cd "$work/p" && "${argv[@]}" >/dev/null 2>&1) || true
        end=$(now_us)
        spent[$name]=$((${spent[$name]:-0} + end - start))
    done <"$work/commands.txt"
    for name in "${!spent[@]}"; do tool_runs[$name]+="${spent[$name]} "; done
    unset spent
done

total=$(printf '%s\n' "${totals[@]}" | median)
echo "Chain over 20 C files ($lines lines), cartridge $cart_bytes bytes, median of $runs runs"
printf '%-8s %6s %10s %7s\n' tool calls "time (ms)" share
sum=0
for name in prendu molvex okrand felvor ruskan; do
    t=$(tr ' ' '\n' <<<"${tool_runs[$name]}" | grep . | median)
    sum=$((sum + t))
    calls=$(grep -c "/$name \|^bin/$name " "$work/commands.txt" || true)
    awk -v n="$name" -v c="$calls" -v t="$t" -v all="$total" \
        'BEGIN { printf "%-8s %6d %10.1f %6.1f%%\n", n, c, t / 1000, 100 * t / all }'
done
awk -v t="$((total - sum))" -v all="$total" \
    'BEGIN { printf "%-8s %6s %10.1f %6.1f%%\n", "tavrin", "-", t / 1000, 100 * t / all }'
awk -v all="$total" 'BEGIN { printf "%-8s %6s %10.1f %6.1f%%\n", "total", "", all / 1000, 100 }'
