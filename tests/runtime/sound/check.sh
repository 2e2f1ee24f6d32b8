#!/usr/bin/env bash
# The tones of tone.c as recorded by gbrun --wav: each at its pitch (the crossings of the
# left channel through its mean, two a period), the noise loud, the wave channel at its pitch
# and silent once stopped or run out, the end silent. Then the music of music.c: each note
# and effect at its pitch, silence in rests and after the end.
#
#   check.sh KIT_DIR CASE_DIR
set -u
kit=$(cd "$1" && pwd) || exit 2
here=$(cd "$2" && pwd) || exit 2
work=$(mktemp -d "${TMPDIR:-/tmp}/sound.XXXXXX") || exit 2
trap 'rm -rf "$work"' EXIT
cd "$work" || exit 2
record() { # PROGRAM: built and run, its left channel in left.txt
    cp "$here/$1.c" . || exit 2
    "$kit/bin/tavrin" -o "$1" "$1.c" >build.out 2>&1 || { cat build.out; exit 1; }
    "$kit/bin/gbrun" --wav "$1.wav" "$1.gb" >run.out 2>&1 || { echo "sound: $1 ended with $?"; cat run.out; exit 1; }
    tail -c +45 "$1.wav" | od -An -v -td2 -w4 | awk '{ print $1 }' >left.txt
}

# 44100 stereo frames of 16 bits a second after the 44-byte header; the GameBoy's frame is
# 70224 / 4194304 s, so its frame f starts near sample f * 738.4. The pitch is taken from the
# commonest distance between crossings (and the ones next to it), which a sample dropped here
# and there does not change.
segment() { # FIRST_FRAME LAST_FRAME: "hz spread" of the left channel (hz 0: no wave)
    awk -v a="$1" -v b="$2" 'BEGIN { from = int(a * 738.4); to = int(b * 738.4) }
        NR > from && NR <= to { v[++n] = $1; sum += $1 }
        END {
            if (n == 0) { print "0 0"; exit }
            mean = sum / n
            for (i = 1; i <= n; i++) {
                if (i > 1 && (v[i] - mean) * (v[i - 1] - mean) < 0) {
                    if (last) gap[++g] = i - last
                    last = i
                }
                if (v[i] - mean > spread) spread = v[i] - mean
            }
            hz = 0
            for (i = 1; i <= g; i++) count[gap[i]]++
            for (d in count) if (count[d] > best) { best = count[d]; common = d }
            if (best > 0) {
                for (i = 1; i <= g; i++) if (gap[i] >= common - 1 && gap[i] <= common + 1) { near += gap[i]; k++ }
                hz = 44100 / (2 * near / k)
            }
            printf "%d %d\n", hz, spread
        }' left.txt
}
fail=0
expect_pitch() { # NAME FIRST LAST HZ: within 5 %
    local got hz
    got=$(segment "$2" "$3")
    hz=${got%% *}
    if [ "$hz" -lt $(($4 * 95 / 100)) ] || [ "$hz" -gt $(($4 * 105 / 100)) ]; then
        echo "sound: $1: $hz Hz, expected $4"
        fail=1
    fi
}
record tone
expect_pitch "channel 1" 8 26 1000
expect_pitch "channel 2" 38 56 500
noise=$(segment 68 86)
[ "${noise#* }" -gt 1000 ] || { echo "sound: the noise is silent ($noise)"; fail=1; }
expect_pitch "channel 3" 98 116 250
expect_quiet() { # NAME FIRST LAST
    local got
    got=$(segment "$2" "$3")
    [ "${got#* }" -lt 10 ] || { echo "sound: not silent $1 ($got)"; fail=1; }
}
expect_quiet "after sound_stop(3)" 128 148
wave=$(segment 155 175)
[ "${wave#* }" -gt 1000 ] || { echo "sound: channel 3 with a length is silent ($wave)"; fail=1; }
expect_quiet "after channel 3's length ran out" 190 205
expect_quiet "after sound_off" 225 240
expect_loud() { # NAME FIRST LAST
    local got
    got=$(segment "$2" "$3")
    [ "${got#* }" -gt 1000 ] || { echo "sound: $1 is silent ($got)"; fail=1; }
}

# music.c: the song's frame f is about frame f + 3 of the recording.
record music
expect_pitch "the song's A5" 5 31 880
expect_loud "the song's first A3 on the wave channel" 34 44
expect_quiet "in the song's rest" 50 61
expect_pitch "the song's E5, twice" 65 121 659
expect_pitch "the song's C5" 125 132 523
expect_pitch "the effect's A6" 135 150 1760
expect_quiet "after the effect, until the song's next note" 160 182
expect_pitch "the song's A3 on the wave channel" 185 211 220
expect_quiet "after the song" 215 232
expect_pitch "a looping song" 240 290 440
expect_quiet "after music_stop" 297 322
exit $fail
