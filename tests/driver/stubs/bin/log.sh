# Appends one line to steps.log: the tool, then each argument in brackets, so that argument
# boundaries show. The stubs' kit (the run-time's directory) reads as KIT, wherever it is.
log_args() {
    tool=$1
    shift
    line="$tool"
    kit_dir=$(cd "$(dirname "$0")/.." && pwd -P)
    for a in "$@"; do
        case "$a" in "$kit_dir"/*) a="KIT/${a#"$kit_dir"/}" ;; esac
        line="$line [$a]"
    done
    printf '%s\n' "$line" >>steps.log
}

# Writes standard input to the file $1 as the real tools do: into a new file, renamed over it.
write_output() {
    cat >"$1.stub-tmp" && mv -f "$1.stub-tmp" "$1"
}
