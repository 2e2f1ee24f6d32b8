# A kit of stand-ins in kit/: the real driver beside the stub tools and an empty run-time, its
# bin/ first on PATH. The driver runs the tools of the kit that holds it, so a case sources
# this: . "$(dirname "$0")/../../stubs/kit.sh"
mkdir -p kit/lib
cp -R "$(dirname "${BASH_SOURCE[0]}")/bin" kit/bin
cp "$KIT/bin/tavrin" kit/bin/
: >kit/lib/hovrel.rel
PATH="$PWD/kit/bin:$PATH"
