#!/usr/bin/env bash
# Links generated programs of 100, 1,000 and 10,000 modules and prints the time and peak
# memory of each link, with the ratio to the next smaller size (linear growth keeps the time
# ratio near 10).
#
#   bench/linker/run.sh [FELVOR]     default: build-linker/kit/bin/felvor, else build/kit/bin/felvor
set -eu
cd "$(dirname "$0")/../.."
felvor=${1:-}
if [ -z "$felvor" ]; then
    for candidate in build-linker/kit/bin/felvor build/kit/bin/felvor; do
        [ -x "$candidate" ] && felvor=$PWD/$candidate && break
    done
fi
[ -n "$felvor" ] && [ -x "$felvor" ] || { echo "felvor not found; build it first" >&2; exit 1; }
# The link bases the driver gives, from the kit that holds this felvor.
. "$(dirname "$felvor")/../lib/layout.sh"
runs=${RUNS:-5}
work=$(mktemp -d "${TMPDIR:-/tmp}/felvor-bench.XXXXXX")
trap 'rm -rf "$work"' EXIT

# One object file per module, in the form the assembler writes: code, data and storage areas,
# three definitions, two references to the module before, and text lines with word
# relocations against areas and symbols.
generate() {
    local dir=$1 count=$2
    mkdir -p "$dir"
    awk -v count="$count" -v dir="$dir" 'BEGIN {
        for (m = 0; m < count; m++) {
            f = sprintf("%s/m%05d.rel", dir, m)
            printf "XL\nH 3 areas 5 global symbols\nM m%05d\n", m > f
            printf "A _CODE size 40 flags 0\n" > f
            printf "S _f%05d Def0000\nS _g%05d Def0020\n", m, m > f
            printf "A _DATA size 10 flags 0\nS _d%05d Def0000\n", m > f
            printf "A _BSS size 8 flags 0\n" > f
            p = (m + count - 1) % count
            printf "S _f%05d Ref0000\nS _d%05d Ref0000\n", p, p > f
            for (t = 0; t < 4; t++) {
                printf "T %02X 00 CD 00 00 21 %02X 00 C3 10 00 3E 01 00 00\n", t * 16, t * 2 > f
                printf "R 00 00 00 00 02 03 03 00 00 06 01 00 00 09 00 00 02 0D 04 00\n" > f
            }
            printf "T 00 00 48 65 6C 6C 6F 00 01 02 03 04 05 06 07 08\nR 00 00 01 00\n" > f
            close(f)
            print f > (dir "/link.lst")
        }
        print "# End" > (dir "/link.lst")
    }'
}

printf '%-8s %10s %10s %10s %10s\n' modules seconds ratio peak_KiB ratio
prev_time="" prev_mem=""
for count in 100 1000 10000; do
    dir=$work/n$count
    generate "$dir" "$count"
    best_time="" best_mem=""
    for _ in $(seq "$runs"); do
        begin=$(date +%s%N)
        # From 1,000 modules on the code runs past FFFF and the link ends with 1; the work
        # measured is the same, so that status is not a failure of the bench.
        (cd "$dir" && /usr/bin/time -f '%M' -o "$work/mem" "$felvor" -im $KIT_LINK_BASES \
            cart.ihx @link.lst >/dev/null 2>&1 || true)
        end=$(date +%s%N)
        t=$(awk -v ns=$((end - begin)) 'BEGIN { printf "%.4f", ns / 1e9 }')
        mem=$(tail -1 "$work/mem")
        if [ -z "$best_time" ] || awk -v a="$t" -v b="$best_time" 'BEGIN { exit !(a < b) }'; then
            best_time=$t
        fi
        if [ -z "$best_mem" ] || [ "$mem" -lt "$best_mem" ]; then best_mem=$mem; fi
    done
    if [ -n "$prev_time" ]; then
        tr=$(awk -v a="$best_time" -v b="$prev_time" 'BEGIN { printf "%.1f", (b > 0 ? a / b : 0) }')
        mr=$(awk -v a="$best_mem" -v b="$prev_mem" 'BEGIN { printf "%.1f", a / b }')
    else
        tr=- mr=-
    fi
    printf '%-8s %10s %10s %10s %10s\n' "$count" "$best_time" "$tr" "$best_mem" "$mr"
    prev_time=$best_time prev_mem=$best_mem
done
