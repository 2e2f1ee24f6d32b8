#!/usr/bin/env bash
# Builds and runs each kernel once, compiled and written by hand (and with -O once molvex
# takes it), and checks that every variant exits with the kernel's expected value.
#
#   bench/kernels/check.sh KIT_DIR
set -u
root=$(cd "$(dirname "$0")/../.." && pwd)
kit=$(cd "$1" && pwd) || exit 2
bin=$kit/bin
export PATH="$bin:$PATH"
. "$kit/lib/layout.sh" || exit 2
built() { [ -x "$bin/$1" ]; }
note() { :; }
. "$root/bench/lib/emulator.sh"
. "$root/bench/lib/kernels.sh"
work=$(mktemp -d "${TMPDIR:-/tmp}/kernels.XXXXXX") || exit 2
trap 'rm -rf "$work"' EXIT

missing=$(missing_tools "${chain_tools[@]}")
[ -z "$missing" ] || { echo "kernels: $missing"; exit 2; }
failed=0
while read -r name want what; do
    for variant in "${kernel_variants[@]}"; do
        if ! kernel_run "$name" "$variant"; then
            [ "$k_fail" = refused ] && continue
            echo "kernels: $name ($variant): $k_fail"
            sed 's/^/    /' "$work/kernel-$name-$variant/build.log"
            failed=1
        elif [ "$k_status" != "$want" ]; then
            echo "kernels: $name ($variant): exit $k_status, expected $want ($what)"
            failed=1
        else
            echo "kernels: $name ($variant): exit $k_status, $k_bytes bytes"
        fi
    done
done < <(kernel_names)
exit "$failed"
