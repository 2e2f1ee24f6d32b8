#!/usr/bin/env python3
"""Runs generated programs on the cartridge and on a reference and compares what they computed.

    run.py KIT_DIR FIRST_SEED COUNT [--keep DIR] [--cc HOST_CC] [--avr]

DIFFTEST_PROBE=1 (with DIFFTEST_TRACE=1000) adds a dump of every variable after each statement
of main, so that a difference is placed after the statement that made it.

For each seed, gen.py writes the two programs; the kit's is built with tavrin, once as it is
and once with -z (the compiler's -O), and each run with gbrun, its trace[] read back from memory.
The reference is the host's twin built with gcc, which prints its trace; or, with --avr, the
kit's own program built with avr-gcc for an ATmega2560 (int 16 bits, long 32, char signed) and
run in simavr, which needs no twin. The first differing trace entry is named; where the AVR
reference built at -O1 differs, the program is built there again at -O0, and a cartridge that
matches that build agrees (avr-gcc's optimiser has faults of its own), with a note. Exit status 0
when every seed agrees.
"""
import os
import re
import shutil
import subprocess
import sys
import tempfile

TRACE_LEN = int(os.environ.get("DIFFTEST_TRACE", "240"))
HERE = os.path.dirname(os.path.abspath(__file__))


def symbol_address(map_text, name):
    m = re.search(r"\b([0-9A-F]{4})\s+%s\b" % re.escape(name), map_text)
    return int(m.group(1), 16) if m else None


# The driver's options of each build of the kit's program.
BUILDS = ([], ["-z"])


# The reference build on the AVR: signed arithmetic wraps at 16 bits as on the cartridge.
AVR_CFLAGS = ["-mmcu=atmega2560", "-fwrapv", "-w", "-std=gnu99"]
# avr-gcc 5.4 at -O1 runs out of registers to spill on a few large expressions; such a program
# is built again at -O0.
AVR_LEVELS = ("-O1", "-O0")
# A generated program ends in simavr in well under a second.
AVR_SECONDS = 20


def host_reference(work, cc):
    """What the host's twin computes: (screen line, trace, exit status) or a problem."""
    host = subprocess.run([cc, "-O1", "-w", "-o", "host", "host.c"], cwd=work,
                          capture_output=True, text=True)
    if host.returncode != 0:
        return "host build failed:\n" + host.stderr
    want = subprocess.run(["./host"], cwd=work, capture_output=True, text=True, timeout=20)
    lines = want.stdout.split("\n")
    trace = [int(x, 16) for x in lines[1:] if x]
    # main returns the count below 100, so that it never reads as the time-out's 124.
    return lines[0], trace, len(trace) % 100


def avr_build(work, flags):
    steps = [["avr-gcc"] + flags + ["-include", "stdio.h", "-Dmain=difftest_main", "-c",
                                    "main.c", "-o", "avr.o"],
             ["avr-gcc"] + flags + ["-c", os.path.join(HERE, "avr_main.c"), "-o", "avr_main.o"],
             ["avr-gcc", "-mmcu=atmega2560", "-o", "avr.elf", "avr.o", "avr_main.o"]]
    for step in steps:
        build = subprocess.run(step, cwd=work, capture_output=True, text=True)
        if build.returncode != 0:
            return "avr build failed (%s):\n" % flags[-1] + build.stdout + build.stderr
    return None


def avr_reference(work, levels=AVR_LEVELS):
    """What main.c computes built with avr-gcc and run in simavr, through avr_main.c."""
    for level in levels:
        problem = avr_build(work, AVR_CFLAGS + [level])
        if not problem:
            break
    if problem:
        return problem
    try:
        run = subprocess.run(["simavr", "-m", "atmega2560", "avr.elf"], cwd=work,
                             capture_output=True, text=True, timeout=AVR_SECONDS)
    except subprocess.TimeoutExpired:
        return "the avr reference did not end in %d s" % AVR_SECONDS
    # simavr writes each line of USART0 to stderr in colour, its new line shown as '.'.
    lines = []
    for line in re.sub(r"\x1b\[[0-9;]*m", "", run.stderr).split("\n"):
        lines.append(line[:-1] if line.endswith(".") else line)
    exits = [i for i, line in enumerate(lines) if re.fullmatch(r"difftest exit -?\d+", line)]
    if not exits:
        return "the avr reference did not reach the end of main:\n" + run.stderr[-2000:]
    screen = lines[0] if exits[0] > 0 else ""
    trace = [int(x, 16) for line in lines[exits[0] + 1:] for x in line.split()]
    return screen, trace, int(lines[exits[0]].split()[2]) & 0xFF


def run_seed(kit, seed, work, cc, avr):
    os.makedirs(work, exist_ok=True)
    # The AVR build takes main.c as C, so the program keeps to what C defines.
    env = dict(os.environ, DIFFTEST_STANDARD="1") if avr else None
    subprocess.run([sys.executable, os.path.join(HERE, "gen.py"), str(seed), work], check=True,
                   env=env)
    want = avr_reference(work) if avr else host_reference(work, cc)
    if isinstance(want, str):
        return want
    for flags in BUILDS:
        problem = run_cart(kit, work, flags, *want)
        if problem and avr and not unoptimised_reference_agrees(kit, work):
            return "tavrin %s: %s" % (" ".join(flags + ["main.c"]), problem)
        if problem:
            # avr-gcc 5.4's -O1 has faults of its own ((x << 1) / 16 of 730 gives 171).
            print("seed %d: the avr reference at -O1 differs from its -O0 build, which the "
                  "cartridge matches" % seed)
            return None
    return None


def unoptimised_reference_agrees(kit, work):
    """Whether main.c built with avr-gcc -O0 computes what both cartridges do."""
    want = avr_reference(work, ("-O0",))
    return not isinstance(want, str) and all(
        run_cart(kit, work, flags, *want) is None for flags in BUILDS)


def run_cart(kit, work, flags, want_screen, want_trace, want_status):
    env = dict(os.environ, PATH=os.path.join(kit, "bin") + os.pathsep + os.environ["PATH"])
    build = subprocess.run(["tavrin"] + flags + ["main.c"], cwd=work, env=env,
                           capture_output=True, text=True)
    if build.returncode != 0:
        return "kit build failed:\n" + build.stdout + build.stderr
    with open(os.path.join(work, "cart.map")) as f:
        map_text = f.read()
    trace = symbol_address(map_text, "_trace")
    nt = symbol_address(map_text, "_nt")
    if trace is None or nt is None:
        return "trace symbols missing from cart.map"
    got = subprocess.run([os.path.join(kit, "bin", "gbrun"), "--text", "--dump",
                          "%04X:%d" % (trace, 2 * TRACE_LEN), "--dump", "%04X:2" % nt, "cart.gb"],
                         cwd=work, capture_output=True, text=True, timeout=120)
    dump = []
    screen = []
    for line in got.stdout.split("\n"):
        m = re.match(r"^[0-9A-F]{4}: ((?:[0-9a-f]{2} ?)+)$", line)
        if m:
            dump += [int(b, 16) for b in m.group(1).split()]
        else:
            screen.append(line.rstrip())
    if got.returncode == 124:
        return "the cartridge did not end"
    if len(dump) < 2 * TRACE_LEN + 2:
        return "short memory dump:\n" + got.stdout + got.stderr
    count = dump[-2] | dump[-1] << 8
    words = [dump[2 * i] | dump[2 * i + 1] << 8 for i in range(min(count, TRACE_LEN))]
    for i, (g, w) in enumerate(zip(words, want_trace)):
        if g != w:
            # With DIFFTEST_PROBE=1 the markers 30000 + n follow statement n of main.
            marks = [v - 30000 for v in want_trace[:i] if 30000 <= v < 30100]
            where = " after statement %d of main" % marks[-1] if marks else ""
            return "trace[%d]%s: cartridge %04x, reference %04x" % (i, where, g, w)
    if len(words) != len(want_trace):
        return "trace length: cartridge %d, reference %d" % (len(words), len(want_trace))
    if got.returncode != want_status:
        return "exit status %d, reference %d" % (got.returncode, want_status)
    if not screen or screen[0] != want_screen:
        return "screen %r, reference %r" % (screen[:1], want_screen)
    return None


def main():
    args = sys.argv[1:]
    keep, cc = None, "gcc"
    avr = "--avr" in args
    if avr:
        args.remove("--avr")
    for flag in ("--keep", "--cc"):
        if flag in args:
            i = args.index(flag)
            if i + 1 >= len(args):
                sys.stderr.write("run.py: %s needs a value\n" % flag)
                return 2
            if flag == "--keep":
                keep = os.path.abspath(args[i + 1])
            else:
                cc = args[i + 1]
            del args[i:i + 2]
    if len(args) != 3:
        sys.stderr.write("usage: run.py KIT_DIR FIRST_SEED COUNT [--keep DIR] [--cc HOST_CC] [--avr]\n")
        return 2
    kit, first, count = os.path.abspath(args[0]), int(args[1]), int(args[2])
    failures = 0
    for seed in range(first, first + count):
        work = os.path.join(keep, str(seed)) if keep else tempfile.mkdtemp(prefix="difftest.")
        problem = run_seed(kit, seed, work, cc, avr)
        if problem:
            failures += 1
            print("seed %d: %s (files in %s)" % (seed, problem, work))
        elif not keep:
            shutil.rmtree(work)
    print("%d of %d seeds agree" % (count - failures, count))
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())
