#!/usr/bin/env bash
# Writes the model's expected results, then builds and runs the driver with them as an
# end-to-end case that must end with 0 failures.
#
#   run.sh KIT_DIR MODEL DRIVER_DIR [MODEL_OPTION]
set -u
kit=$1
model=$2
here=$(cd "$3" && pwd) || exit 2
option=("${@:4}")
case_dir=$(mktemp -d "${TMPDIR:-/tmp}/routines.XXXXXX") || exit 2
trap 'rm -rf "$case_dir"' EXIT
cp "$here/driver.s" "$case_dir/" || exit 2
"$model" "${option[@]}" "$case_dir/expect.s" || exit 2
mkdir "$case_dir/expected" && echo 0 >"$case_dir/expected/exit"
bash "$here/../../e2e.sh" "$kit" "$case_dir"
