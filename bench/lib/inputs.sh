# The first table of bench/run: each program over generated inputs (sourced, not run).
# The inputs come from the generators that each component keeps in bench/<component>/, called
# with a fixed seed; needs $work, $quick, built(), note() and the row helpers of bench/run.

# generator COMPONENT NAME: the path of bench/COMPONENT/NAME if it is there.
generator() {
    local path="$root/bench/$1/$2"
    [ -f "$path" ] && echo "$path"
}

# The input scales: full runs use the components' own sizes, quick runs a tenth or less.
scale_of() {
    if [ "$quick" = 1 ]; then echo "$2"; else echo "$1"; fi
}

bench_preprocessor() {
    local lines gen dir
    lines=$(scale_of 200000 20000)
    local input="generated source with includes, conditionals, macros, $lines lines"
    built prendu || {
        na_program_row prendu "$input" "prendu not built"
        return
    }
    gen=$(generator preprocessor gen.py) || {
        na_program_row prendu "$input" "no input generator in bench/preprocessor/"
        return
    }
    dir="$work/prendu"
    mkdir -p "$dir"
    python3 "$gen" "$dir" "$lines"
    peer_row prendu "$input" "$(human_size "$(bytes_of "$dir/big.c" "$dir"/inc/*)")" "$dir" \
        "prendu big.c big.cpp" "GNU cpp" "cpp -P big.c big.i"
}

bench_compiler() {
    local lines gen dir
    lines=$(scale_of 100000 10000)
    local input="generated C source, $lines lines"
    built molvex || {
        na_program_row molvex "$input" "molvex not built"
        return
    }
    gen=$(generator compiler gen.sh) || {
        na_program_row molvex "$input" "no input generator in bench/compiler/"
        return
    }
    dir="$work/molvex"
    mkdir -p "$dir"
    bash "$gen" "$dir/big.c" "$lines" 1
    input="generated C source, $(wc -l <"$dir/big.c") lines"
    peer_row molvex "$input" "$(human_size "$(bytes_of "$dir/big.c")")" "$dir" "molvex big.c" \
        "gcc -S -O0" "gcc -S -O0 -w big.c -o big.gcc.s"
}

# molvex -O against plain molvex, both in one hyperfine run, over generated sources of 1x, 10x
# and 100x (the 100x one is the source above): the -O time over the plain time at each size,
# and from 10x on the -O time over that of the size before, which linear growth keeps near 10.
declare -A optimiser_ratio=()
optimiser_growth=""
bench_compiler_optimiser() {
    local gen scale lines dir input ratio step prev=""
    local program="molvex -O"
    built molvex || {
        na_program_row "$program" "generated C source" "molvex not built"
        return
    }
    gen=$(generator compiler gen.sh) || {
        na_program_row "$program" "generated C source" "no input generator in bench/compiler/"
        return
    }
    for scale in 1 10 100; do
        lines=$(($(scale_of 1000 100) * scale))
        dir="$work/molvex-O-$scale"
        mkdir -p "$dir"
        bash "$gen" "$dir/in.c" "$lines" 1
        input="generated C source (${scale}x), $(wc -l <"$dir/in.c") lines"
        note "$program against plain molvex: $input"
        measure "$dir" "molvex -O in.c" "molvex in.c"
        if [ -n "$m_fail" ]; then
            add_program_row "$program" "$input" "-" "$m_fail" "molvex" "" "" ""
            prev=""
            continue
        fi
        ratio=- step=""
        case "$m_peer" in
        '' | failed) ;;
        *) ratio=$(awk -v a="$m_time" -v b="$m_peer" 'BEGIN { if (b > 0) printf "%.1f", a / b }') ;;
        esac
        optimiser_ratio[$scale]=${ratio:--}
        if [ -n "$prev" ]; then
            step=$(awk -v a="$m_time" -v b="$prev" 'BEGIN { if (b > 0) printf "%.1f", a / b }')
            optimiser_growth="${optimiser_growth:+$optimiser_growth, }${step}x to ${scale}x"
        fi
        add_program_row "$program" "$input" "$(human_size "$(bytes_of "$dir/in.c")")" \
            "$(human_time "$m_time")" "molvex" \
            "$(case "$m_peer" in '' | failed) echo "${m_peer:--}" ;; *) human_time "$m_peer" ;; esac)" \
            "${ratio:--}${step:+; ${step} of $((scale / 10))x}" "$(human_kb "$m_mem")"
        prev=$m_time
    done
}

bench_assembler() {
    local lines gen dir
    lines=$(scale_of 300000 30000)
    local input="generated assembly, $lines instructions"
    built okrand || {
        na_program_row okrand "$input" "okrand not built"
        return
    }
    gen=$(generator assembler generate.py) || {
        na_program_row okrand "$input" "no input generator in bench/assembler/"
        return
    }
    command -v z80-unknown-coff-as >/dev/null || {
        na_program_row okrand "$input" "z80-unknown-coff-as not installed (binutils-z80)"
        return
    }
    dir="$work/okrand"
    mkdir -p "$dir"
    python3 "$gen" "$lines" "$dir/ours.s" "$dir/gnu.s"
    input="generated assembly, $(wc -l <"$dir/ours.s") lines"
    peer_row okrand "$input" "$(human_size "$(bytes_of "$dir/ours.s")")" "$dir" "okrand -o ours.s" \
        "GNU as" "z80-unknown-coff-as -march=gbz80 -o gnu.o gnu.s"
}

# The linker's generator is a function of its benchmark script; it is taken from there.
bench_linker() {
    local scale modules dir generate_fn
    for scale in 1 10 100; do
        modules=$(($(scale_of 100 10) * scale))
        local input="$modules object modules"
        built felvor || {
            na_program_row felvor "$input" "felvor not built"
            return
        }
        generate_fn=$(sed -n '/^generate() {/,/^}/p' "$root/bench/linker/run.sh" 2>/dev/null)
        [ -n "$generate_fn" ] || {
            na_program_row felvor "$input" "no input generator in bench/linker/run.sh"
            return
        }
        eval "$generate_fn"
        dir="$work/felvor-$scale"
        generate "$dir" "$modules"
        # From 1,000 modules on the code runs past FFFF and felvor ends with 1 (the image cannot
        # be right); the work measured is the same, so only a worse status fails the row.
        growth_row felvor "$scale" "$input" "$(human_size "$(bytes_of "$dir"/*.rel)")" "$dir" \
            "felvor -im $KIT_LINK_BASES cart.ihx @link.lst >/dev/null; [ \$? -le 1 ]"
    done
}

bench_imagemaker() {
    local gen scale records dir
    for scale in 1 10 100; do
        records=$(($(scale_of 10000 1000) * scale))
        local input="$records hex records of 14 bytes"
        if ! built ruskan; then
            na_program_row ruskan "$input" "ruskan not built"
            return
        fi
        gen=$(generator imagemaker gen.sh) || {
            na_program_row ruskan "$input" "no input generator in bench/imagemaker/"
            return
        }
        dir="$work/ruskan-$scale"
        mkdir -p "$dir"
        bash "$gen" "$dir/in.ihx" "$records" 1
        growth_row ruskan "$scale" "$input" "$(human_size "$(bytes_of "$dir/in.ihx")")" "$dir" \
            "ruskan out.gb in.ihx"
    done
}

# The whole chain, one tavrin command, over projects of 1, 10 and 100 small C modules and their
# main.c: it grows with the number of files, which is what the driver multiplies. (The 32 KB
# cartridge bounds how much code a project can hold, so the modules are kept small.)
bench_chain() {
    local tool gen scale modules dir
    for scale in 1 10 100; do
        modules=$scale
        local input="main.c and $modules module(s)"
        for tool in tavrin prendu molvex okrand felvor ruskan; do
            built "$tool" || {
                na_program_row "tavrin (chain)" "$input" "$tool not built"
                return
            }
        done
        gen=$(generator driver gen.sh) || {
            na_program_row "tavrin (chain)" "$input" "no input generator in bench/driver/"
            return
        }
        dir="$work/chain-$scale"
        bash "$gen" "$dir" $((modules + 1)) 0 1
        growth_row "tavrin (chain)" "$scale" "$input, $(cat "$dir"/*.c | wc -l) lines" \
            "$(human_size "$(bytes_of "$dir"/*.c)")" "$dir" "tavrin -o bench *.c"
    done
}
