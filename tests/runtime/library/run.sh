#!/usr/bin/env bash
# For each group of library functions named (all the model knows when none is): writes the
# model's cases and results beside the group's checker, then builds and runs them as an
# end-to-end case that must end with 0 (the checker's number of the first failed case
# otherwise, and the case on the screen).
#
#   run.sh KIT_DIR MODEL CHECKER_DIR [SET...]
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
work=$(mktemp -d "${TMPDIR:-/tmp}/library.XXXXXX") || exit 2
trap 'rm -rf "$work"' EXIT
status=0
for set in "${sets[@]}"; do
    for options in "" -O; do
        case_dir=$work/$set$options
        mkdir -p "$case_dir/expected" || exit 2
        cp "$here/$set.c" "$case_dir/check.c" || exit 2
        "$model" "$set" "$case_dir/expect.c" || exit 2
        echo 0 >"$case_dir/expected/exit"
        echo "library: $set $options"
        bash "$here/../../e2e.sh" "$kit" "$case_dir" $options || status=1
    done
done
exit $status
