# The kernels of bench/kernels: each in C and written by hand in assembly with the same
# algorithm, both linked after the run-time object (sourced, not run). Needs build_cart and
# run_cart (bench/lib/emulator.sh), $work and $root.
#
# Each variant is a cartridge whose main switches the display off in its vertical blank
# (the run-time's display_off), runs the kernel and returns its result, so the exit
# value shows whether the kernel computed right. Its cycles are those up to the exit record
# less those of a main that only switches the display off: the start-up and the wait are the
# same in every cartridge.

kernel_dir=$root/bench/kernels

# The variants: the compiled ones, each with the flags it gives molvex, and the hand-written
# one. A compiled variant whose flags molvex refuses leaves its columns at "-".
kernel_variants=(c opt hand)
declare -A kernel_flags=([c]="" [opt]="-O")

# kernel_names: the kernels, one a line, with their exit value and what they compute.
kernel_names() {
    grep -v '^#' "$kernel_dir/expected" | grep -v '^ *$'
}

# object_bytes REL: the bytes of code and data that an object brings to the cartridge.
object_bytes() {
    local total=0 size
    for size in $(awk '$1 == "A" && ($2 == "_CODE" || $2 == "_DATA") { print $4 }' "$1"); do
        total=$((total + 16#$size))
    done
    echo "$total"
}

# kernel_base: the cycles of the cartridge that only switches the display off (k_base).
kernel_base() {
    local dir=$work/kernel-base
    mkdir -p "$dir"
    printf '\t.module\tbase\n\t.globl\t_main, _display_off\n\t.area\t_CODE\n_main:\n\tcall\t_display_off\n\tld\thl,#0\n\tret\n' >"$dir/base.s"
    k_base=""
    build_cart "$dir" base.s || return 1
    run_cart "$dir"
    [ "$r_status" = 0 ] && k_base=$r_cycles
    [ -n "$k_base" ]
}

# kernel_run NAME VARIANT: builds and runs one variant; sets k_status (the exit value),
# k_cycles (less k_base, when set), k_bytes (the kernel's own code and data) and k_fail (why
# it did not run: "refused" when molvex does not take the variant's flags, else a reason).
kernel_run() {
    local name=$1 variant=$2 dir=$work/kernel-$1-$2 source
    k_status="" k_cycles="" k_bytes="" k_fail=""
    rm -rf "$dir" && mkdir -p "$dir"
    if [ "$variant" = hand ]; then source=$name.s; else source=$name.c; fi
    cp "$kernel_dir/$source" "$dir/"
    if ! cart_molvex_flags=${kernel_flags[$variant]:-} build_cart "$dir" "$source"; then
        if [ "$variant" != hand ] && [ -n "${kernel_flags[$variant]}" ] && ! molvex_takes "${kernel_flags[$variant]}"; then
            k_fail=refused
        else
            k_fail="failed to build"
        fi
        return 1
    fi
    k_bytes=$(object_bytes "$dir/$name.rel")
    run_cart "$dir" --frames 20000
    k_status=$r_status
    [ -n "$r_cycles" ] && k_cycles=$((r_cycles - ${k_base:-0}))
    return 0
}

# molvex_takes FLAGS: whether molvex compiles an empty main with FLAGS.
molvex_takes() {
    local dir=$work/kernel-probe
    mkdir -p "$dir"
    printf 'int main()\n{\n    return 0;\n}\n' >"$dir/probe.cpp"
    (cd "$dir" && molvex $1 probe.cpp) >/dev/null 2>&1
}

# ratio A B [DECIMALS]: A / B to one decimal (or DECIMALS), or "-".
ratio() {
    if [ -n "$1" ] && [ -n "$2" ] && [ "$2" -gt 0 ]; then
        awk -v a="$1" -v b="$2" -v d="${3:-1}" 'BEGIN { printf "%.*f", d, a / b }'
    else
        echo -
    fi
}

# median VALUES...: the median of the numbers given ("-" ones left out), or "-"; for an even
# count the mean of the middle two, to as many decimals as the values have.
median() {
    printf '%s\n' "$@" | grep -v '^-\?$' | sort -g | awk '
        { v[NR] = $1; d = index($1, ".") ? length($1) - index($1, ".") : 0; if (d > p) p = d }
        END { if (NR == 0) print "-"; else if (NR % 2) print v[(NR + 1) / 2];
              else printf "%.*f\n", p, (v[NR / 2] + v[NR / 2 + 1]) / 2 }'
}

# worst NAMES_AND_VALUES...: "VALUE (NAME)" of the largest of the pairs "NAME VALUE", or "-".
worst() {
    printf '%s\n' "$@" | awk 'NF == 2 && $2 != "-"' | sort -g -k2 | tail -n 1 |
        awk '{ print $2 " (" $1 ")" } END { if (NR == 0) print "-" }'
}

# The rows of the kernels' table, the goal lines under it (kernel_goals) and the entries of
# the summary (kernel_ratios). The goal lines take the ratios to two decimals, from the
# cycles and bytes themselves rather than the rounded cells.
kernel_rows=()
kernel_goals=()
kernel_ratios=()
bench_kernels() {
    local missing name want what variant results ok c_ratio o_ratio size_ratio
    local c_ratios=() o_ratios=() size_ratios=() o_exact=() size_exact=()
    local -A cycles=() bytes=()
    missing=$(missing_tools "${chain_tools[@]}")
    if [ -z "$missing" ] && ! kernel_base; then missing="failed: the base cartridge"; fi
    while read -r name want what; do
        if [ -n "$missing" ]; then
            kernel_rows+=("$(printf '%s\t' "$name" "$what" - - - - - - - - - "$missing")")
            continue
        fi
        note "kernel $name: $what"
        cycles=() bytes=() results="" ok=1
        for variant in "${kernel_variants[@]}"; do
            cycles[$variant]=- bytes[$variant]=-
            if ! kernel_run "$name" "$variant"; then
                [ "$k_fail" = refused ] && continue
                results="${results:+$results, }$variant $k_fail"
                ok=0
                continue
            fi
            bytes[$variant]=$k_bytes
            if [ "$k_status" = "$want" ]; then
                cycles[$variant]=${k_cycles:--}
            else
                results="${results:+$results, }WRONG: $variant exit $k_status, expected $want"
                ok=0
            fi
        done
        [ "$ok" = 1 ] && results="exit $want: right"
        c_ratio=$(ratio "${cycles[c]/-/}" "${cycles[hand]/-/}")
        o_ratio=$(ratio "${cycles[opt]/-/}" "${cycles[hand]/-/}")
        size_ratio=$(ratio "${bytes[opt]/-/}" "${bytes[hand]/-/}")
        c_ratios+=("$c_ratio")
        o_ratios+=("$o_ratio")
        size_ratios+=("$size_ratio")
        o_exact+=("$name $(ratio "${cycles[opt]/-/}" "${cycles[hand]/-/}" 2)")
        size_exact+=("$name $(ratio "${bytes[opt]/-/}" "${bytes[hand]/-/}" 2)")
        kernel_rows+=("$(printf '%s\t' "$name" "$what" "${cycles[c]}" "${cycles[opt]}" \
            "${cycles[hand]}" "$c_ratio" "$o_ratio" "${bytes[c]}" "${bytes[opt]}" \
            "${bytes[hand]}" "$size_ratio" "$results")")
    done < <(kernel_names)
    [ -z "$missing" ] && kernel_rows+=("$(printf '%s\t' median - - - - "$(median "${c_ratios[@]}")" \
        "$(median "${o_ratios[@]}")" - - - "$(median "${size_ratios[@]}")" -)")
    kernel_ratios=("C/hand median $(median "${c_ratios[@]}")")
    local o_median o_worst size_median size_worst counted
    o_median=$(median "${o_exact[@]#* }")
    [ "$o_median" = - ] && return
    o_worst=$(worst "${o_exact[@]}")
    size_median=$(median "${size_exact[@]#* }")
    size_worst=$(worst "${size_exact[@]}")
    counted=$(printf '%s\n' "${o_exact[@]#* }" | grep -vc '^-$')
    kernel_goals=("-O/hand cycles, median of the $counted kernels: $o_median"
        "-O/hand cycles, worst: $o_worst"
        "-O/hand bytes, median: $size_median; the most $size_worst")
    kernel_ratios+=("-O/hand median $o_median, at most ${o_worst%% *}, bytes median $size_median")
}

print_kernels() {
    print_rows "$(printf '%s\t' kernel what "C cycles" "-O cycles" "hand cycles" C/hand -O/hand \
        "C bytes" "-O bytes" "hand bytes" "-O/hand bytes" result)" "${kernel_rows[@]}"
    [ ${#kernel_goals[@]} -gt 0 ] && printf '%s\n' "${kernel_goals[@]}"
    return 0
}
