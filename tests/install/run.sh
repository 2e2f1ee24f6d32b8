#!/usr/bin/env bash
# Installs the built kit into a scratch prefix and uses it from there.
#
#   run.sh BUILD_DIR SOURCE_DIR
#
# The prefix must hold nothing a host compiler would take (no PREFIX/include), and the kit
# installed must build and run a program from any directory, with its own headers, also
# through its CMake toolchain file.
set -u
build=$(cd "$1" && pwd) || exit 2
source_dir=$(cd "$2" && pwd) || exit 2
scratch=$(mktemp -d "${TMPDIR:-/tmp}/install.XXXXXX") || exit 2
prefix="$scratch/prefix dir"
failures=0
fail() {
    echo "install: $*"
    failures=$((failures + 1))
}

cmake --install "$build" --prefix "$prefix" >"$scratch/install.log" 2>&1 || {
    cat "$scratch/install.log"
    fail "cmake --install failed"
}
. "$prefix/lib/layout.sh" || exit 2

[ ! -e "$prefix/include" ] || fail "the kit installed into PREFIX/include: $(ls "$prefix/include")"
for header in stdio.h stdlib.h string.h gb.h; do
    [ -f "$prefix/$KIT_HEADERS_DIR/$header" ] || fail "missing $KIT_HEADERS_DIR/$header"
done
for tool in tavrin prendu molvex okrand felvor ruskan gbrun png2tiles song2gb; do
    [ -x "$prefix/bin/$tool" ] || fail "missing bin/$tool"
done
[ -f "$prefix/lib/hovrel.rel" ] || fail "missing lib/hovrel.rel"

# A program built from another directory with the installed kit on PATH, whose project holds an
# include/stdio.h of its own that must not be taken.
mkdir -p "$scratch/game/include"
cp "$source_dir/examples/hello/hello.c" "$scratch/game/"
echo '#error not the kit'"'"'s stdio.h' >"$scratch/game/include/stdio.h"
out=$(cd "$scratch/game" && PATH="$prefix/bin:/usr/bin:/bin" tavrin -o hello hello.c 2>&1) ||
    fail "the installed kit failed to build hello.c: $out"
grep -qF -- "-----> $prefix/bin/felvor" <<<"$out" || fail "the link is not the installed kit's: $out"
grep -qF -- "$prefix/lib/hovrel.rel" <<<"$out" || fail "the run-time is not the installed kit's"
screen=$("$prefix/bin/gbrun" --text "$scratch/game/hello.gb" 2>&1) || fail "hello.gb did not end with 0"
grep -qF "Hello" <<<"$screen" || fail "hello.gb's screen: $screen"

# A CMake project built with the installed toolchain file.
[ -x "$prefix/$KIT_SHARE_DIR/gbkit-cc" ] || fail "missing $KIT_SHARE_DIR/gbkit-cc"
cp -R "$source_dir/examples/cmake-project" "$scratch/project"
if cmake -S "$scratch/project" -B "$scratch/project-build" \
    -DCMAKE_TOOLCHAIN_FILE="$prefix/$KIT_SHARE_DIR/gbkit.cmake" >"$scratch/cmake.log" 2>&1 &&
    cmake --build "$scratch/project-build" >>"$scratch/cmake.log" 2>&1; then
    grep -qF -- "-----> $prefix/bin/felvor" "$scratch/cmake.log" || fail "the CMake link is not the installed kit's"
    "$prefix/bin/gbrun" "$scratch/project-build/counter.gb"
    [ $? = 15 ] || fail "the CMake project's counter.gb did not end with 15"
else
    cat "$scratch/cmake.log"
    fail "the CMake project did not build with the installed toolchain file"
fi

if [ "$failures" = 0 ]; then
    rm -rf "$scratch"
    exit 0
fi
echo "install: scratch directory kept at $scratch"
exit 1
