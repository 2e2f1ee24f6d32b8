#!/usr/bin/env bash
# Sets up, builds and tests the kit with one command.
#
#   ./kit.sh demo   build the kit, turn examples/hello into a cartridge and run it headless,
#                   leaving build/demo/hello.gb and the screenshot build/demo/hello.png
#   ./kit.sh test   build the kit and run every test
#   ./kit.sh build  build the kit only (build/kit/)
#   ./kit.sh test-sanitized
#                   build the kit and its tests with AddressSanitizer and UndefinedBehaviorSanitizer
#                   (gcc, in build-asan/) and run every test there
set -eu
cd "$(dirname "$0")"
jobs=$(nproc 2>/dev/null || echo 2)

# Each need: a file or command that shows it is met, and the Debian package that meets it.
needs=(
    "cmd:cmake cmake"
    "cmd:g++ g++"
    "cmd:make make"
    "file:/usr/include/gtest/gtest.h libgtest-dev"
    "file:/usr/include/gmock/gmock.h libgmock-dev"
    "file:/usr/include/mgba/core/core.h libmgba-dev"
    "file:/usr/include/png.h libpng-dev"
    "cmd:pkg-config pkg-config"
)
test_needs=(
    "cmd:z80-unknown-coff-as binutils-z80"
    "cmd:python3 python3"
    "cmd:ninja ninja-build"
    "cmd:clang clang"
    "cmd:avr-gcc gcc-avr"
    "file:/usr/lib/avr/include/avr/io.h avr-libc"
    "cmd:simavr simavr"
    "cmd:dpkg-shlibdeps dpkg-dev"
)

install_missing() {
    local missing=() need check pkg
    for need in "$@"; do
        check=${need% *}
        pkg=${need##* }
        case "$check" in
        cmd:*) command -v "${check#cmd:}" >/dev/null 2>&1 || missing+=("$pkg") ;;
        file:*) [ -e "${check#file:}" ] || missing+=("$pkg") ;;
        esac
    done
    [ ${#missing[@]} -eq 0 ] && return 0
    if [ "$(id -u)" = 0 ] && command -v apt-get >/dev/null 2>&1; then
        echo "Installing: ${missing[*]}"
        apt-get update -qq
        DEBIAN_FRONTEND=noninteractive apt-get install -y -qq "${missing[@]}" >/dev/null
    else
        echo "These packages are missing: ${missing[*]}"
        echo "Install them with: sudo apt-get install ${missing[*]}"
        exit 1
    fi
}

build() {
    cmake -S . -B build -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
    cmake --build build -j "$jobs"
}

case "${1:-}" in
build)
    install_missing "${needs[@]}"
    build
    ;;
test)
    install_missing "${needs[@]}" "${test_needs[@]}"
    build
    ctest --test-dir build --output-on-failure -j "$jobs"
    ;;
test-sanitized)
    install_missing "${needs[@]}" "${test_needs[@]}"
    # A failed check must fail its test, with a stack to read.
    export UBSAN_OPTIONS="${UBSAN_OPTIONS:-print_stacktrace=1:halt_on_error=1}"
    CC=gcc CXX=g++ cmake -S . -B build-asan -DCMAKE_BUILD_TYPE=RelWithDebInfo -DKIT_SANITIZE=ON >/dev/null
    cmake --build build-asan -j "$jobs"
    ctest --test-dir build-asan --output-on-failure -j "$jobs"
    ;;
demo)
    install_missing "${needs[@]}"
    build
    rm -rf build/demo && mkdir -p build/demo
    cp examples/hello/* build/demo/
    (cd build/demo && PATH="$PWD/../kit/bin:$PATH" tavrin -o hello hello.c &&
        ../kit/bin/gbrun --png hello.png --text hello.gb)
    echo "Cartridge: build/demo/hello.gb   Screenshot: build/demo/hello.png"
    ;;
*)
    echo "Usage: $0 demo|test|test-sanitized|build"
    exit 1
    ;;
esac
