#!/usr/bin/env bash
# Cycles that the music player takes in a vertical blank, measured in the emulator.
#
#   bench/runtime/music.sh [KIT_DIR]      (default: build/kit)
#
# A program starts a song of four tracks and runs the player's frame (.music_frame, what the
# VBlank work calls) ROUNDS times with the display off, so that no vertical blank runs it too;
# a second program runs it twice only. Both run under `gbrun --cycles`; the difference over
# ROUNDS - 2 is one frame's cost. "waiting": every track holds a long note; "a note on each
# channel": every track starts a note in every frame (a loop of one note of one tick).
set -u
here=$(cd "$(dirname "$0")" && pwd)
kit=$(cd "${1:-$here/../../build/kit}" && pwd) || { echo "no kit at ${1:-build/kit}"; exit 1; }
work=$(mktemp -d "${TMPDIR:-/tmp}/musicbench.XXXXXX") || exit 1
trap 'rm -rf "$work"' EXIT
ROUNDS=1002
cd "$work" || exit 1

cat >frames.s <<'ASM'
	.module	frames
	.area	_CODE
	.globl	_frames, .music_frame
; frames(n): n frames of the music player
_frames:
	lda	hl,2(sp)
	ld	a,(hl+)
	ld	b,(hl)
	ld	c,a
.again:
	push	bc
	call	.music_frame
	pop	bc
	dec	bc
	ld	a,b
	or	c
	jr	nz,.again
	ret
ASM
song() { # TEMPO NOTE: four tracks of that note, over and over
    cat <<SONG
tempo $1
wave w 0123456789ABCDEFFEDCBA9876543210
instrument s square
instrument v wave wave=w
instrument n noise noise=3,1
channel 1 @s loop $2
channel 2 @s loop $2
channel 3 @v loop $2
channel 4 @n loop ${2/c4/x}
SONG
}
cycles() { # SONG_FILE ROUNDS: the cycles of the whole run
    cat >main.c <<C
#include <gb.h>
extern const unsigned char tune[];
void frames(unsigned n);
int main() {
    display_off();
    music_play(tune);
    frames($2);
    return 0;
}
C
    cp "$1" tune.song
    "$kit/bin/tavrin" -o bench main.c frames.s tune.song >build.log 2>&1 || { cat build.log; return 1; }
    "$kit/bin/gbrun" --cycles bench.gb | awk '/^cycles:/ { print $2 }'
}
printf '%-28s %10s\n' "music player, one frame" "cycles"
for row in "waiting|255 c4:64" "a note on each channel|1 c4:1"; do
    song ${row#*|} >case.song
    few=$(cycles case.song 2) && many=$(cycles case.song $ROUNDS) || { echo "${row%%|*}: failed"; continue; }
    printf '%-28s %10.0f\n' "${row%%|*}" "$(awk -v a="$few" -v b="$many" -v n=$((ROUNDS - 2)) 'BEGIN { print (b - a) / n }')"
done
