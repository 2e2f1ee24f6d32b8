#!/usr/bin/env bash
# Builds a copy of a CMake project with the kit's toolchain file and checks that the build is
# right and stays right: the cartridge runs; a second build does nothing; a header changed
# rebuilds the files that include it and the program shows it; a compile error fails the build
# with the line an editor jumps to.
#
#   cmake_project.sh KIT_DIR PROJECT_DIR GENERATOR
set -u
kit=$(cd "$1" && pwd) || exit 2
project=$(cd "$2" && pwd) || exit 2
generator=$3
scratch=$(mktemp -d "${TMPDIR:-/tmp}/buildsys.XXXXXX") || exit 2
cp -R "$project" "$scratch/src"
build="$scratch/build"
failures=0
fail() {
    echo "buildsys: $*"
    failures=$((failures + 1))
}
build() {
    out=$(cmake --build "$build" 2>&1)
    status=$?
    printf '$ cmake --build\n%s\n[status %d]\n' "$out" "$status" >>"$scratch/builds.log"
}
expect_run() {
    local want=$1 text=$2 screen got
    screen=$("$kit/bin/gbrun" --text "$build/counter.gb" 2>&1)
    got=$?
    [ "$got" = "$want" ] || fail "counter.gb ended with $got, expected $want"
    grep -qxF -- "$text" <<<"$screen" || fail "the screen lacks the line '$text': $screen"
}

cmake -G "$generator" -S "$scratch/src" -B "$build" \
    -DCMAKE_TOOLCHAIN_FILE="$kit/share/gbkit/gbkit.cmake" >"$scratch/configure.log" 2>&1 || {
    cat "$scratch/configure.log"
    fail "configuring with the toolchain file failed"
}
build
[ "$status" = 0 ] || fail "the first build failed"
expect_run 15 "round 3: 10"
[ -z "$(find "$scratch/src" -newer "$scratch/configure.log" -type f)" ] ||
    fail "the build wrote into the sources: $(find "$scratch/src" -newer "$scratch/configure.log" -type f)"

cp -p "$build/counter.gb" "$scratch/first.gb"
build
[ "$build/counter.gb" -nt "$scratch/first.gb" ] && fail "a build with nothing changed made the cartridge again"
grep -q "Building C object" <<<"$out" && fail "a build with nothing changed compiled: $out"

# config.h is included by score.h, which both sources include; it gives no line of output.
sleep 1
sed -i 's/START_SCORE 7/START_SCORE 20/' "$scratch/src/config.h"
build
[ "$status" = 0 ] || fail "the build after the header change failed"
for object in main.c score.c; do
    grep -q "Building C object .*$object" <<<"$out" || fail "$object was not compiled again"
done
expect_run 28 "round 3: 23"

sleep 1
echo 'int broken(void) { return 1 }' >>"$scratch/src/score.c"
build
[ "$status" != 0 ] || fail "a build with a compile error succeeded"
grep -qE "score\.c:[0-9]+: error: " <<<"$out" || fail "the error has no FILE:LINE form: $out"

if [ "$failures" = 0 ]; then
    rm -rf "$scratch"
    exit 0
fi
echo "--- builds ---"
cat "$scratch/builds.log"
echo "buildsys: scratch directory kept at $scratch"
exit 1
