#!/usr/bin/env bash
# For each set of routines named (all the model knows when none is): writes the model's
# expected results, then builds and runs the driver with them as an end-to-end case that must
# end with 0 failures.
#
#   run.sh KIT_DIR MODEL DRIVER_DIR [SET...]
set -u
kit=$1
model=$2
here=$(cd "$3" && pwd) || exit 2
shift 3
sets=("$@")
if [ ${#sets[@]} = 0 ]; then
    read -r -d '' -a sets < <("$model" --sets)
    [ ${#sets[@]} -gt 0 ] || exit 2
fi
work=$(mktemp -d "${TMPDIR:-/tmp}/routines.XXXXXX") || exit 2
trap 'rm -rf "$work"' EXIT
status=0
for set in "${sets[@]}"; do
    case_dir=$work/$set
    mkdir -p "$case_dir/expected" || exit 2
    cp "$here/driver.s" "$case_dir/" || exit 2
    "$model" "$set" "$case_dir/expect.s" || exit 2
    echo 0 >"$case_dir/expected/exit"
    echo "routines: $set"
    bash "$here/../../e2e.sh" "$kit" "$case_dir" || status=1
done
exit $status
