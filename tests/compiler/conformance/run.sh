#!/usr/bin/env bash
# Runs one self-checking C program through the chain in the emulator, as an end-to-end case of
# its own: main returns 0 when every check holds, else the number of the check that failed.
#
#   run.sh KIT_DIR PROGRAM.c [MOLVEX_OPTION...]
set -u
kit=$1
program=$2
shift 2
case_dir=$(mktemp -d "${TMPDIR:-/tmp}/conformance.XXXXXX") || exit 2
cp "$program" "$case_dir"/ || exit 2
bash "$(dirname "$0")/../../e2e.sh" "$kit" "$case_dir" "$@"
status=$?
rm -rf "$case_dir"
exit $status
