# Appends one line to steps.log: the tool, then each argument in brackets, so that argument
# boundaries show.
log_args() {
    tool=$1
    shift
    line="$tool"
    for a in "$@"; do line="$line [$a]"; done
    printf '%s\n' "$line" >>steps.log
}
