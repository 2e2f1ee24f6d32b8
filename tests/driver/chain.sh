#!/usr/bin/env bash
# Runs one end-to-end case of the driver: the real tavrin over the real tools, then gbrun.
#
#   chain.sh KIT_DIR CASE_DIR
#
# A case directory holds its sources and a bash script `run`, run in a fresh scratch copy of
# the case with the kit's bin/ first on PATH, $KIT naming the kit, the layout's variables
# ($KIT_LINK_BASES: the link bases the driver gives) and these helpers:
#   build ARGS...          runs tavrin ARGS, keeping its output in $out and its status in $status
#   expect_status N        the last build ended with status N
#   expect_out TEXT        the last build's output holds TEXT (a fixed string)
#   expect_no_out TEXT     it does not
#   expect_file F...       each file exists;  expect_no_file F...: none exists
#   expect_list LINE...    link.lst holds exactly these lines
#   expect_run CART EXIT [TEXT [GBRUN_ARGS...]]
#                          gbrun CART exits with EXIT; its screen holds TEXT if not empty
#   expect_bytes FILE OFFSET HEX...
#                          the bytes of FILE from OFFSET (0x147) on are these (two hex digits each)
#   expect_size FILE BYTES the file holds this many bytes
#   sym_of SYM NAME        prints the BB:AAAA of NAME in the symbol file SYM (nothing if absent)
#   expect_at SYM NAME PATTERN
#                          NAME's BB:AAAA in SYM matches the glob PATTERN ("05:*", "00:[0-3]???"
#                          for ROM bank 0); an empty PATTERN: SYM does not have NAME
# A failed expectation is reported and fails the case; the scratch directory is then kept.
set -u
kit=$(cd "$1" && pwd) || exit 2
case_dir=$(cd "$2" && pwd) || exit 2

scratch=$(mktemp -d "${TMPDIR:-/tmp}/chain.XXXXXX") || exit 2
cp -R "$case_dir"/. "$scratch"/
rm -f "$scratch/run"
cd "$scratch" || exit 2
export KIT=$kit
export PATH="$kit/bin:$PATH"
. "$kit/lib/layout.sh" || exit 2

failures=0
out=""
status=0
fail() {
    echo "chain: $*"
    failures=$((failures + 1))
}

build() {
    out=$(tavrin "$@" 2>&1)
    status=$?
    printf '$ tavrin %s\n%s\n[status %d]\n' "$*" "$out" "$status" >>"$scratch/builds.log"
}
expect_status() { [ "$status" = "$1" ] || fail "status $status, expected $1"; }
expect_out() { grep -qF -- "$1" <<<"$out" || fail "output lacks: $1"; }
expect_no_out() { ! grep -qF -- "$1" <<<"$out" || fail "output should not hold: $1"; }
expect_file() { for f in "$@"; do [ -f "$f" ] || fail "missing file: $f"; done; }
expect_no_file() { for f in "$@"; do [ ! -e "$f" ] || fail "file should not exist: $f"; done; }
expect_list() {
    local want
    want=$(printf '%s\n' "$@")
    [ "$(cat link.lst 2>/dev/null)" = "$want" ] || fail "link.lst holds:$(printf '\n  %s' "$(cat link.lst 2>/dev/null)")"
}
expect_run() {
    local cart=$1 want=$2 text=${3:-} screen got
    shift 3 2>/dev/null || shift $#
    screen=$("$kit/bin/gbrun" "$@" --text "$cart" 2>&1)
    got=$?
    [ "$got" = "$want" ] || fail "gbrun $cart: exit $got, expected $want"
    if [ -n "$text" ] && ! grep -qF -- "$text" <<<"$screen"; then
        fail "the screen of $cart lacks: $text"
        printf '%s\n' "$screen" | sed 's/^/  | /'
    fi
}

expect_bytes() {
    local file=$1 offset=$2 got want
    shift 2
    want="$*"
    got=$(od -An -v -tx1 -j $((offset)) -N $# "$file" 2>/dev/null | xargs)
    [ "$got" = "${want,,}" ] || fail "$file at $offset holds ${got:-nothing}, expected ${want,,}"
}
expect_size() {
    local got
    got=$(stat -c %s "$1" 2>/dev/null)
    [ "$got" = "$2" ] || fail "$1 holds ${got:-no} bytes, expected $2"
}
sym_of() { awk -v name="$2" '$2 == name { print $1; exit }' "$1"; }
expect_at() {
    local at
    at=$(sym_of "$1" "$2")
    # shellcheck disable=SC2053
    [[ $at == $3 ]] || fail "$2 is at ${at:-no address} in $1, expected ${3:-none}"
}

. "$case_dir/run"

if [ "$failures" = 0 ]; then
    cd / && rm -rf "$scratch"
    exit 0
fi
echo "--- builds ---"
cat "$scratch/builds.log" 2>/dev/null
echo "chain: scratch directory kept at $scratch"
exit 1
