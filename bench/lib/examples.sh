# The examples' own code and data without and with -O (sourced by bench/run). Each example is
# built by tavrin in a scratch copy of its directory with the sources and options that
# examples/CMakeLists.txt gives it (one it does not build: its C files, then its pictures); its
# bytes are those its objects bring to the cartridge (_CODE and _DATA, the run-time left out).
# Needs object_bytes (kernels.sh) and $work.

example_rows=()
cartridge_rows=()

# rom_bytes MAP: the cartridge's bytes of ROM from the _CODE base on (the header area below it
# is the same for every program), read from the map's areas.
rom_bytes() {
    local name address size rest total=0
    while read -r name address size rest; do
        case "$name" in
        _CODE | _DATA | _INITIALIZER | _INITEND | _HOME | _BANKCALLS | _CODE_* | _DATA_*)
            total=$((total + 16#$size))
            ;;
        esac
    done <"$1"
    echo "$total"
}

# cartridge_row NAME DIR: the ROM bytes of the cartridge tavrin made in DIR (cart.map, its
# echo in build.log), with the run-time as the link takes it, and linked again by hand with
# the same options and every run-time module (as before the run-time was a library: its members
# joined as one object).
cartridge_row() {
    local name=$1 dir=$2 whole=- options
    [ -f "$dir/cart.gb" ] || {
        cartridge_rows+=("$(printf '%s\t' "$name" - - -)")
        return
    }
    grep -v '^;' "$kit/lib/hovrel.rel" >"$work/hovrel-whole.rel"
    options=$(sed -n 's/^-----> [^ ]*felvor \(.*\) cart\.ihx .*/\1/p' "$dir/build.log")
    if (cd "$dir" && felvor $options whole.ihx "$work/hovrel-whole.rel" @link.lst) \
        >"$dir/whole.log" 2>&1; then
        whole=$(rom_bytes "$dir/whole.map")
    fi
    local now
    now=$(rom_bytes "$dir/cart.map")
    cartridge_rows+=("$(printf '%s\t' "$name" "$whole" "$now" "$(awk -v a="$now" -v b="$whole" \
        'BEGIN { if (a > 0 && b > 0) printf "%.2f", a / b; else print "-" }')")")
}

# The two programs the run-time's modules are measured by: one that returns at once, one that
# prints a line.
bench_cartridges() {
    local program dir
    for program in 'int main(void) { return 3; }' \
        '#include <stdio.h>
int main(void) { puts("hello"); return 0; }'; do
        case "$program" in *puts*) dir=$work/cartridge-hello ;; *) dir=$work/cartridge-three ;; esac
        rm -rf "$dir" && mkdir -p "$dir"
        printf '%s\n' "$program" >"$dir/main.c"
        (cd "$dir" && tavrin -o cart main.c) >"$dir/build.log" 2>&1
        cartridge_row "$(basename "$dir" | sed 's/cartridge-//')" "$dir"
    done
}

# example_sources NAME: tavrin's arguments for the example NAME, run in a copy of its directory.
example_sources() {
    local line
    line=$(sed -n "s/^ *kit_add_example($1 \(.*\))\$/\1/p" "$root/examples/CMakeLists.txt")
    if [ -n "$line" ]; then
        echo "$line"
    else
        echo $(ls *.c) $(ls *.png 2>/dev/null)
    fi
}

# example_bytes DIR FLAGS: the bytes of the example in DIR built with tavrin FLAGS, or "-".
example_bytes() {
    local from=$1 flags=$2 dir total=0 rel
    dir=$work/example-$(basename "$from")${flags:+-opt}
    rm -rf "$dir" && cp -r "$from" "$dir"
    if ! (cd "$dir" && tavrin $flags -o cart $(example_sources "$(basename "$from")")) \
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
        cartridge_row "example $name" "$work/example-$name"
        optimised=$(example_bytes "$dir" -O)
        example_rows+=("$(printf '%s\t' "$name" "$plain" "$optimised" "$(awk -v a="$optimised" \
            -v b="$plain" 'BEGIN { if (a > 0 && b > 0) printf "%.2f", a / b; else print "-" }')")")
    done
}

print_cartridges() {
    print_rows "$(printf '%s\t' program "whole run-time" "modules needed" "needed/whole")" \
        "${cartridge_rows[@]}"
}

print_examples() {
    print_rows "$(printf '%s\t' example "bytes" "-O bytes" "-O/plain")" "${example_rows[@]}"
}
