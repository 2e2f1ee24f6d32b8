#!/usr/bin/env bash
# Runs one golden case through the real programs and compares what they give.
#
#   golden.sh KIT_DIR CASE_DIR
#
# A case directory holds:
#   cmd              one bash command line, run in a fresh scratch directory that holds a copy
#                    of every other file of the case; the kit's bin/ is first on PATH and $KIT
#                    names the kit directory
#   expected/stdout  what standard output must be (absent: it must be empty)
#   expected/stderr  what standard error must be (absent: it must be empty)
#   expected/status  the exit status (absent: 0)
#   expected/files/  files the command must leave, compared byte for byte by relative path
#   expected/absent  names of files, one a line, that must not exist afterwards
# In stdout and stderr the scratch directory reads as @TMP@ and the kit directory as @KIT@.
# With GOLDEN_UPDATE=1 the expected outputs are rewritten from what the run gave.
set -u
kit=$(cd "$1" && pwd) || exit 2
case_dir=$(cd "$2" && pwd) || exit 2
exp="$case_dir/expected"

scratch=$(mktemp -d "${TMPDIR:-/tmp}/golden.XXXXXX") || exit 2
(cd "$case_dir" && find . -mindepth 1 -maxdepth 1 ! -name cmd ! -name expected -exec cp -R {} "$scratch"/ \;)

set +e
(cd "$scratch" && KIT="$kit" PATH="$kit/bin:$PATH" bash "$case_dir/cmd" >"$scratch/.stdout" 2>"$scratch/.stderr" </dev/null)
status=$?
set -e

for s in stdout stderr; do
    sed -e "s#$scratch#@TMP@#g" -e "s#$kit#@KIT@#g" "$scratch/.$s" >"$scratch/.$s.clean"
done

if [ "${GOLDEN_UPDATE:-0}" = 1 ]; then
    mkdir -p "$exp"
    for s in stdout stderr; do
        if [ -s "$scratch/.$s.clean" ]; then cp "$scratch/.$s.clean" "$exp/$s"; else rm -f "$exp/$s"; fi
    done
    if [ "$status" -ne 0 ]; then echo "$status" >"$exp/status"; else rm -f "$exp/status"; fi
    if [ -d "$exp/files" ]; then
        (cd "$exp/files" && find . -type f) | while read -r f; do
            if [ -f "$scratch/$f" ]; then cp "$scratch/$f" "$exp/files/$f"; fi
        done
    fi
    rm -rf "$scratch"
    echo "updated $case_dir"
    exit 0
fi

fail=0
report() { echo "golden: $*"; fail=1; }

want_status=0
[ -f "$exp/status" ] && want_status=$(tr -d ' \n' <"$exp/status")
[ "$status" = "$want_status" ] || report "exit status $status, expected $want_status"

for s in stdout stderr; do
    if [ -f "$exp/$s" ]; then
        diff -u "$exp/$s" "$scratch/.$s.clean" >"$scratch/.diff" || { report "$s differs:"; cat "$scratch/.diff"; }
    elif [ -s "$scratch/.$s.clean" ]; then
        report "$s should be empty, it holds:"; head -40 "$scratch/.$s.clean"
    fi
done

if [ -d "$exp/files" ]; then
    while read -r f; do
        if [ ! -f "$scratch/$f" ]; then
            report "missing output file $f"
        elif ! cmp -s "$exp/files/$f" "$scratch/$f"; then
            report "output file $f differs:"
            diff -u "$exp/files/$f" "$scratch/$f" | head -60
        fi
    done < <(cd "$exp/files" && find . -type f | sort)
fi

if [ -f "$exp/absent" ]; then
    while read -r f; do
        [ -z "$f" ] || [ ! -e "$scratch/$f" ] || report "file $f should not exist"
    done <"$exp/absent"
fi

if [ "$fail" = 0 ]; then
    rm -rf "$scratch"
    exit 0
fi
echo "golden: scratch directory kept at $scratch"
exit 1
