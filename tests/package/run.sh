#!/usr/bin/env bash
# Makes the kit's .deb with CPack, checks what it holds and where, and builds and runs an example
# with the kit unpacked from it.
#
#   run.sh BUILD_DIR
set -u
build=$(cd "$1" && pwd) || exit 2
scratch=$(mktemp -d "${TMPDIR:-/tmp}/package.XXXXXX") || exit 2
failures=0
fail() {
    echo "package: $*"
    failures=$((failures + 1))
}

if ! (cd "$scratch" && cpack --config "$build/CPackConfig.cmake" -B "$scratch/out" >cpack.log 2>&1); then
    cat "$scratch/cpack.log"
    fail "cpack failed"
fi
deb=$(ls "$scratch"/out/gbkit_*.deb 2>/dev/null | head -1)
if [ -z "$deb" ]; then
    fail "no gbkit_*.deb made"
else
    dpkg-deb -c "$deb" | awk '{print $6}' | sed 's#^\./##' >"$scratch/contents"
    for path in usr/bin/tavrin usr/bin/gbrun usr/lib/hovrel.rel usr/share/gbkit/include/stdio.h \
        usr/share/gbkit/gbkit.cmake usr/share/gbkit/gbkit-cc usr/share/gbkit/clangd.h \
        usr/share/doc/gbkit/README.md usr/share/doc/gbkit/examples/hello/hello.c \
        usr/share/doc/gbkit/examples/cmake-project/CMakeLists.txt; do
        grep -qxF "$path" "$scratch/contents" || fail "the package lacks $path"
    done
    grep -q '^usr/include' "$scratch/contents" && fail "the package puts files in /usr/include"
    grep -q 'examples/run_example.sh' "$scratch/contents" && fail "the package holds the kit's test script"
    dpkg-deb -f "$deb" Depends | grep -q libmgba || fail "the package does not depend on libmgba"

    dpkg-deb -x "$deb" "$scratch/root"
    mkdir "$scratch/game"
    cp "$scratch/root/usr/share/doc/gbkit/examples/hello/hello.c" "$scratch/game/"
    (cd "$scratch/game" && "$scratch/root/usr/bin/tavrin" hello.c >build.log 2>&1) ||
        fail "the unpacked kit does not build hello.c: $(cat "$scratch/game/build.log")"
    "$scratch/root/usr/bin/gbrun" "$scratch/game/cart.gb" || fail "the unpacked kit's hello does not end with 0"
fi

if [ "$failures" = 0 ]; then
    rm -rf "$scratch"
    exit 0
fi
echo "package: scratch directory kept at $scratch"
exit 1
