#!/usr/bin/env bash
# Speed of prendu against GNU cpp over one large generated source with includes, conditionals
# and macro calls. Usage: bench/preprocessor/run.sh [BUILD_DIR] [LINES]
set -eu
here=$(cd "$(dirname "$0")" && pwd)
build=$(cd "${1:-$here/../../build}" && pwd)
lines=${2:-300000}
prendu=$build/kit/bin/prendu
[ -x "$prendu" ] || { echo "no prendu at $prendu (build it first)"; exit 2; }
command -v cpp >/dev/null || { echo "GNU cpp is not installed"; exit 2; }

work=$(mktemp -d "${TMPDIR:-/tmp}/ppbench.XXXXXX")
trap 'rm -rf "$work"' EXIT
python3 "$here/gen.py" "$work" "$lines"
echo "source: $lines lines of big.c with $(ls "$work/inc" | wc -l) headers"

cd "$work"
size=$(wc -c <big.c)
# Both programs run in turn, seven times each; the best CPU time (user + system) of each counts,
# which keeps the comparison fair on a loaded machine.
python3 - "$prendu" <<'PY'
import resource, subprocess, sys
cmds = {"prendu": [sys.argv[1], "big.c", "big.cpp"], "GNU cpp": ["cpp", "-P", "big.c", "big.i"]}
best = {k: None for k in cmds}
for _ in range(7):
    for name, cmd in cmds.items():
        r0 = resource.getrusage(resource.RUSAGE_CHILDREN)
        if subprocess.run(cmd, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL).returncode:
            sys.exit("failed: " + " ".join(cmd))
        r1 = resource.getrusage(resource.RUSAGE_CHILDREN)
        t = (r1.ru_utime - r0.ru_utime) + (r1.ru_stime - r0.ru_stime)
        best[name] = t if best[name] is None else min(best[name], t)
for name, t in best.items():
    print("%-8s %7.3f s cpu" % (name, t))
print("ratio prendu/cpp: %.2f (below 1: prendu is faster)" % (best["prendu"] / best["GNU cpp"]))
PY
