#!/usr/bin/env bash
# The helpers behind the kernels' figures in bench/run (bench/lib/kernels.sh): ratio, median
# and worst, over a table of cases; a "-" stands for a figure not measured.
set -u
root=$(cd "$(dirname "$0")/../.." && pwd)
. "$root/bench/lib/kernels.sh"

failed=0
# check WANT COMMAND...: the command's output is WANT.
check() {
    local want=$1 got
    shift
    got=$("$@")
    if [ "$got" != "$want" ]; then
        echo "ratios: $*: gave '$got', expected '$want'"
        failed=1
    fi
}

check 2.5 ratio 10 4
check 2.50 ratio 10 4 2
check 0.33 ratio 1 3 2
check - ratio "" 4
check - ratio 4 ""
check - ratio 5 0

check 2.0 median 3.0 1.0 2.0
check 2.0 median 1.5 2.5
check 1.88 median 2.50 1.25
check 9.25 median 10.5 2 9.25
check 4.0 median - 4.0 -
check 2.5 median 2.0 - 3.0
check - median - -
check - median

check "7.03 (tilecopy)" worst "fill 5.80" "tilecopy 7.03" "rle 7.01"
check "10.45 (fill)" worst "sort 9.99" "fill 10.45" "sieve 2.00"
check "1.50 (fib)" worst "fib 1.50" "sort -"
check - worst "sort -"
check - worst

exit "$failed"
