#!/usr/bin/env bash
# clang -fsyntax-only, with the lines `gbkit-cc --editor-flags` gives for compile_flags.txt,
# on every C file of the examples and of the cases here: each must parse without an error. A
# case whose name begins with bad- must give the error its first line names, so that the check
# is seen to read the files.
#
#   clang_examples.sh KIT_DIR EXAMPLES_DIR CASES_DIR
set -u
kit=$(cd "$1" && pwd) || exit 2
examples=$(cd "$2" && pwd) || exit 2
cases=$(cd "$3" && pwd) || exit 2
mapfile -t flags < <("$kit/share/gbkit/gbkit-cc" --editor-flags)
failures=0
checked=0
while IFS= read -r file; do
    # Each file read from its own directory, as clangd reads it with the project's flags.
    said=$(cd "$(dirname "$file")" && clang -fsyntax-only "${flags[@]}" "$(basename "$file")" 2>&1)
    status=$?
    checked=$((checked + 1))
    case "$(basename "$file")" in
    bad-*)
        want=$(head -1 "$file" | sed 's#^// ##')
        if [ "$status" = 0 ] || ! grep -qF -- "$want" <<<"$said"; then
            echo "editors: ${file#"$(dirname "$examples")"/} should give: $want"
            printf '%s\n' "$said"
            failures=$((failures + 1))
        fi
        ;;
    *)
        if [ "$status" != 0 ] || grep -q 'error:' <<<"$said"; then
            echo "editors: clang does not read ${file#"$(dirname "$examples")"/}:"
            printf '%s\n' "$said"
            failures=$((failures + 1))
        fi
        ;;
    esac
done < <(find "$examples" "$cases" -name '*.c' | sort)
[ "$checked" -gt 0 ] || { echo "editors: no C file found"; exit 1; }
[ "$failures" = 0 ]
