# The chain's own speed (sourced by bench/run): bench_chain's projects of 1, 10 and 100 modules
# built by one tavrin command, in turn and with -j, against the same builds by the kit as it was
# before its programs were linked statically. The -j build must give the serial build's
# cartridge and output byte for byte.
#
# "Before" is the kit built from the same sources with -DKIT_STATIC=OFF (each tool a shared C++
# program). Its figures below were recorded on the 15-core development machine, shared with
# other work (load about 8), as the median of 21 runs, in the same hyperfine runs as the static
# kit's: 15.5, 53.1 and 416.6 ms file after file, 12.3, 27.3 and 247.9 ms with -j 4. With
# BENCH_BEFORE=live, bench/run builds that kit in $build-shared and times it beside this one.
declare -A chain_before_ms=([1]=27.9 [10]=105.5 [100]=663.5)

speed_rows=()
build_speed_summary=""
before_kit=""

# speed_row CELLS...: one row of the table.
speed_row() {
    local IFS=$'\t'
    speed_rows+=("$*")
}

# times_over A B: "2.4x" for A / B.
times_over() {
    awk -v a="$1" -v b="$2" 'BEGIN { if (b > 0) printf "%.1fx", a / b; else print "-" }'
}

# ms_of LINE TIMES: the LINEth time of median_times in ms.
ms_of() {
    sed -n "$1p" <<<"$2" | awk '{ printf "%.1f", $1 * 1000 }'
}

# A kit with shared programs, for BENCH_BEFORE=live; empty when it does not build.
build_before_kit() {
    local dir="$build-shared"
    note "building the kit with shared programs in $dir"
    mkdir -p "$dir"
    if [ ! -f "$dir/Makefile" ]; then
        cmake -S . -B "$dir" -G "Unix Makefiles" -DCMAKE_BUILD_TYPE=Release -DKIT_TESTS=OFF \
            -DKIT_STATIC=OFF >"$dir/configure.log" 2>&1 || return
    fi
    cmake --build "$dir" -j "$jobs" >"$dir/bench-build.log" 2>&1 || return
    [ -x "$dir/kit/bin/tavrin" ] && before_kit=$(cd "$dir/kit" && pwd)
}

bench_build_speed() {
    local scale dir files times now side before cartridge commands
    if [ "${BENCH_BEFORE:-}" = live ]; then
        build_before_kit
        [ -n "$before_kit" ] || note "the kit with shared programs did not build: recorded figures"
    fi
    for scale in 1 10 100; do
        dir="$work/chain-$scale"
        before=${chain_before_ms[$scale]}
        if ! built tavrin || [ ! -f "$dir/main.c" ]; then
            speed_row "$scale" "-" "$before ms" "n/a: no chain project"
            continue
        fi
        files=$(cd "$dir" && ls *.c | wc -l)
        note "build speed at ${scale}x: in turn and with -j $chain_jobs"
        if ! (cd "$dir" && tavrin -o serial *.c >.serial.out 2>&1 &&
            tavrin -j "$chain_jobs" -o side *.c >.side.out 2>&1); then
            speed_row "$scale" "$files" "$before ms" "failed"
            continue
        fi
        cartridge=same
        cmp -s "$dir/serial.gb" "$dir/side.gb" &&
            cmp -s "$dir/.serial.out" <(sed 's/side/serial/g' "$dir/.side.out") || cartridge=WRONG
        commands=("tavrin -o serial *.c" "tavrin -j $chain_jobs -o side *.c")
        [ -n "$before_kit" ] && commands+=("$before_kit/bin/tavrin -o before *.c")
        times=$(median_times "$dir" "${commands[@]}") || {
            speed_row "$scale" "$files" "$before ms" "failed under hyperfine"
            continue
        }
        now=$(ms_of 1 "$times")
        side=$(ms_of 2 "$times")
        [ -n "$before_kit" ] && before=$(ms_of 3 "$times")
        speed_row "$scale" "$files" "$before ms" "$now ms" "$(times_over "$before" "$now")" \
            "$side ms" "$(times_over "$before" "$side")" "$(times_over "$now" "$side")" "$cartridge"
        [ "$scale" = 100 ] &&
            build_speed_summary="chain of $files files $(times_over "$before" "$now") as fast as before, $(times_over "$before" "$side") with -j $chain_jobs"
    done
}

print_build_speed() {
    local before="recorded on the development machine"
    [ -n "$before_kit" ] && before="measured now in the same runs"
    echo
    echo "Build speed: tavrin over main.c and N modules, in ms (median of $BENCH_RUNS runs). before:"
    echo "the same builds by the kit with shared programs (-DKIT_STATIC=OFF), $before"
    echo "(BENCH_BEFORE=live measures it); now: this kit, file after file; -j: this kit with"
    echo "-j $chain_jobs (BENCH_JOBS); same: the -j build's cartridge and output are the serial build's"
    print_rows "$(printf '%s\t' modules files before now "before/now" "-j $chain_jobs" "before/-j" \
        "now/-j" "-j result")" "${speed_rows[@]}"
}
