#!/usr/bin/env python3
"""Records tone.c with gbrun --wav and checks the recording against the emulated time: as many
samples as the cycles run, and in every frame's worth of them the tone's period, with no cycle
of the wave lost, shortened or doubled.

    check.py KIT_DIR CASE_DIR
"""
import os
import shutil
import struct
import subprocess
import sys
import tempfile

RATE = 44100
CLOCK = 4194304  # CPU cycles a second
FRAME_CYCLES = 70224
FRAMES = 120  # two seconds
# sound_period(1000) is 2048 - 131, so the tone is 131072 / 131 Hz.
TONE_HZ = 131072 / (131072 // 1000)
# A millisecond: what the emulator has not yet turned into samples at the end of the run.
COUNT_SLACK = RATE // 1000
SETTLE_FRAMES = 3  # after the tone starts, for the output's coupling capacitor


def fail(text):
    print("wav: " + text)
    sys.exit(1)


def run(args, cwd):
    done = subprocess.run(args, cwd=cwd, capture_output=True, text=True)
    return done.returncode, done.stdout, done.stderr


def read_wav(path):
    """The left and right samples of gbrun's WAV: 16-bit PCM, two channels, at RATE."""
    with open(path, "rb") as f:
        data = f.read()
    if len(data) < 44 or data[0:4] != b"RIFF" or data[8:16] != b"WAVEfmt " or data[36:40] != b"data":
        fail("not a WAV file as gbrun writes one")
    fmt, channels, rate, _, _, bits = struct.unpack_from("<HHIIHH", data, 20)
    if (fmt, channels, rate, bits) != (1, 2, RATE, 16):
        fail(f"format {fmt}, {channels} channels, {rate} Hz, {bits} bits")
    (size,) = struct.unpack_from("<I", data, 40)
    if size != len(data) - 44 or size % 4:
        fail(f"data size {size} in the header, {len(data) - 44} in the file")
    samples = struct.unpack_from(f"<{size // 2}h", data, 44)
    return samples[0::2], samples[1::2]


WINDOW = FRAME_CYCLES * RATE / CLOCK  # samples in a frame, 738.4
PERIODS = TONE_HZ * FRAME_CYCLES / CLOCK  # the tone's periods in a frame, 16.75
PERIOD = RATE / TONE_HZ  # samples, 44.07


def frames_of(wave):
    """The wave cut into windows of one frame's length; the last, partial one left out."""
    return [wave[int(w * WINDOW):int((w + 1) * WINDOW)] for w in range(int(len(wave) / WINDOW))]


def rising_crossings(part):
    """Where part rises through its own mean: the capacitor's drift cancels out."""
    mean = sum(part) / len(part)
    return [i for i in range(1, len(part)) if part[i - 1] < mean <= part[i]]


def check_channel(name, wave):
    windows = frames_of(wave)
    loud = [w for w, part in enumerate(windows) if max(part) > 2000]
    if not loud:
        fail(f"{name}: no tone")
    bad = []
    for w in range(loud[0] + SETTLE_FRAMES, len(windows)):
        crossings = rising_crossings(windows[w])
        if abs(len(crossings) - PERIODS) > 1:
            bad.append(f"frame {w}: {len(crossings)} periods, expected {PERIODS:.2f}")
        odd = [b - a for a, b in zip(crossings, crossings[1:]) if abs(b - a - PERIOD) > 2]
        if odd:
            bad.append(f"frame {w}: periods of {odd} samples, expected {PERIOD:.1f}")
    if bad:
        fail(f"{name}: the tone is broken in {len(bad)} places:\n  " + "\n  ".join(bad[:10]))


def main():
    kit, case = (os.path.abspath(arg) for arg in sys.argv[1:3])
    work = tempfile.mkdtemp(prefix="wav.")
    try:
        shutil.copy(os.path.join(case, "tone.c"), work)
        status, out, err = run([os.path.join(kit, "bin", "tavrin"), "-o", "tone", "tone.c"], work)
        if status != 0:
            fail("tavrin failed:\n" + out + err)
        for extra in ([], ["--trace", "4"]):
            args = [os.path.join(kit, "bin", "gbrun"), "--frames", str(FRAMES), "--cycles"]
            status, out, err = run(args + extra + ["--wav", "tone.wav", "tone.gb"], work)
            if status != 124 or not out.startswith("cycles: "):
                fail(f"gbrun {' '.join(extra)}: status {status}\n{out}{err}")
            cycles = int(out.split()[1])
            left, right = read_wav(os.path.join(work, "tone.wav"))
            want = cycles * RATE / CLOCK
            if abs(len(left) - want) > COUNT_SLACK:
                fail(f"{len(left)} samples for {cycles} cycles, expected {want:.0f}")
            check_channel("left", left)
            check_channel("right", right)
    finally:
        shutil.rmtree(work)


main()
