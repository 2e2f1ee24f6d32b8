# Timing, memory and table helpers for bench/run (sourced, not run).
#
# Times are medians of hyperfine runs; peak memory is the maximum resident set size that
# /usr/bin/time -v reports for one run. Commands are shell command lines run in a given
# directory, so that inputs and outputs stay in the benchmark's scratch directory.

BENCH_RUNS=${BENCH_RUNS:-5}
BENCH_WARMUP=${BENCH_WARMUP:-1}

# Rows of the two tables, one tab-separated line each, and notes printed under them.
program_rows=()
target_rows=()

# human_size BYTES: "812 B", "40.2 KB", "3.1 MB".
human_size() {
    awk -v b="$1" 'BEGIN {
        if (b < 1024) printf "%d B", b
        else if (b < 1048576) printf "%.1f KB", b / 1024
        else printf "%.1f MB", b / 1048576 }'
}

# human_time SECONDS: "0.84 ms", "41.3 ms", "2.31 s".
human_time() {
    awk -v t="$1" 'BEGIN {
        if (t < 0.01) printf "%.2f ms", t * 1000
        else if (t < 1) printf "%.1f ms", t * 1000
        else printf "%.2f s", t }'
}

# human_kb KILOBYTES: peak memory as "3.2 MB".
human_kb() {
    awk -v k="$1" 'BEGIN { if (k < 1024) printf "%d KB", k; else printf "%.1f MB", k / 1024 }'
}

# bytes_of FILES...: their total size in bytes.
bytes_of() {
    cat "$@" 2>/dev/null | wc -c | tr -d ' '
}

# peak_kb DIR COMMAND: runs COMMAND once in DIR under /usr/bin/time -v; prints the peak resident
# set size in KB. Its status is the command's, and its output is kept in DIR/.last.out.
peak_kb() {
    local dir=$1 cmd=$2 status
    (cd "$dir" && /usr/bin/time -v -o .time.txt sh -c "$cmd" >.last.out 2>&1)
    status=$?
    sed -n 's/.*Maximum resident set size (kbytes): *//p' "$dir/.time.txt"
    return $status
}

# median_times DIR COMMAND [PEER_COMMAND]: the median wall time of each command in seconds, one a
# line, measured in the same hyperfine run so that both see the same machine state.
median_times() {
    local dir=$1
    shift
    local csv="$dir/.hyperfine.csv"
    (cd "$dir" && hyperfine --style none --runs "$BENCH_RUNS" --warmup "$BENCH_WARMUP" \
        --export-csv "$csv" "$@" >.hyperfine.out 2>&1) || return 1
    awk -F, 'NR > 1 { print $(NF - 4) }' "$csv"
}

# add_program_row PROGRAM INPUT SIZE OURS PEER PEER_TIME RATIO MEMORY
add_program_row() {
    local IFS=$'\t'
    program_rows+=("$*")
}

# na_program_row PROGRAM INPUT REASON
na_program_row() {
    add_program_row "$1" "$2" "-" "n/a: $3" "" "" "" ""
}

# add_target_row WHAT OPERANDS CALLS CYCLES PER_CALL FRAMES RESULT
add_target_row() {
    local IFS=$'\t'
    target_rows+=("$*")
}

# print_rows HEADER ROWS...: one table with columns as wide as their widest cell.
print_rows() {
    printf '%s\n' "$@" | awk -F'\t' '
        { for (i = 1; i <= NF; i++) { cell[NR, i] = $i; if (length($i) > w[i]) w[i] = length($i) }
          if (NF > cols) cols = NF; n = NR }
        END {
            for (r = 1; r <= n; r++) {
                line = ""
                for (i = 1; i <= cols; i++) line = line sprintf("%-*s  ", w[i], cell[r, i])
                sub(/ +$/, "", line); print line
                if (r == 1) {
                    line = ""
                    for (i = 1; i <= cols; i++) { d = ""; for (j = 0; j < w[i]; j++) d = d "-"; line = line d "  " }
                    sub(/ +$/, "", line); print line
                }
            }
        }'
}
