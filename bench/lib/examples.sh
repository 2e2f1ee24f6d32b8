# The examples' own code and data without and with -O (sourced by bench/run). Each example is
# built by tavrin in a scratch copy of its directory, its C files before its pictures as
# examples/CMakeLists.txt lists them; its bytes are those its objects bring to the cartridge
# (_CODE and _DATA, the run-time left out). Needs object_bytes (kernels.sh) and $work.

example_rows=()

# example_bytes DIR FLAGS: the bytes of the example in DIR built with tavrin FLAGS, or "-".
example_bytes() {
    local from=$1 flags=$2 dir total=0 rel
    dir=$work/example-$(basename "$from")${flags:+-opt}
    rm -rf "$dir" && cp -r "$from" "$dir"
    if ! (cd "$dir" && tavrin $flags -o cart $(ls *.c) $(ls *.png 2>/dev/null)) \
        >"$dir/build.log" 2>&1 || [ ! -f "$dir/cart.gb" ]; then
        echo -
        return
    fi
    for rel in "$dir"/*.rel; do total=$((total + $(object_bytes "$rel"))); done
    echo "$total"
}

bench_examples() {
    local dir name plain optimised missing
    missing=$(missing_tools tavrin "${chain_tools[@]}")
    for dir in "$root"/examples/*/; do
        name=$(basename "$dir")
        compgen -G "$dir*.c" >/dev/null || continue
        if [ -n "$missing" ]; then
            example_rows+=("$(printf '%s\t' "$name" - - - "$missing")")
            continue
        fi
        note "example $name: without and with -O"
        plain=$(example_bytes "$dir" "")
        optimised=$(example_bytes "$dir" -O)
        example_rows+=("$(printf '%s\t' "$name" "$plain" "$optimised" "$(awk -v a="$optimised" \
            -v b="$plain" 'BEGIN { if (a > 0 && b > 0) printf "%.2f", a / b; else print "-" }')")")
    done
}

print_examples() {
    print_rows "$(printf '%s\t' example "bytes" "-O bytes" "-O/plain")" "${example_rows[@]}"
}
