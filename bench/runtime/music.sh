#!/usr/bin/env bash
# Cycles that the music player takes in a vertical blank, measured in the emulator.
#
#   bench/runtime/music.sh [KIT_DIR]      (default: build/kit)
#
# A program starts a song of four tracks and runs the player's frame (.music_frame, what the
# VBlank work calls) ROUNDS times with the display off, so that no vertical blank runs it too;
# a second program runs it twice only. Both run under `gbrun --cycles`; the difference over
# ROUNDS - 2 is one frame's cost. "waiting": every track holds a long note; "a note on each
# channel": every track starts a note in every frame (a loop of one note of one tick). Then the
# functions, each called ROUNDS times with the song (of four tracks) as its argument, against
# 2 calls.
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
; calls(n, f): n calls of f(tune)
	.globl	_calls, _tune
_calls:
	lda	hl,2(sp)
	ld	e,(hl)
	inc	hl
	ld	d,(hl)			; f
	inc	hl
	ld	a,(hl+)
	ld	b,(hl)
	ld	c,a
.call:
	push	bc
	push	de
	ld	hl,#_tune
	push	hl
	ld	hl,#.back
	push	hl
	ld	h,d
	ld	l,e
	ld	a,#1
	jp	(hl)
.back:
	pop	hl
	pop	de
	pop	bc
	dec	bc
	ld	a,b
	or	c
	jr	nz,.call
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
cycles() { # SONG_FILE ROUNDS [FUNCTION]: the cycles of the whole run
    local body="frames($2);"
    [ $# -gt 2 ] && body="calls($2, $3);"
    cat >main.c <<C
#include <gb.h>
extern const unsigned char tune[];
void frames(unsigned n);
void calls(unsigned n, void *f);
int music_playing_of(const void *song) { return music_playing(); }
void music_stop_of(const void *song) { music_stop(); }
void sfx_stop_of(const void *song) { sfx_stop(); }
int main() {
    display_off();
    music_play(tune);
    $body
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
song 255 c4:64 >case.song
for f in music_play sfx_play music_playing_of music_stop_of sfx_stop_of; do
    few=$(cycles case.song 2 $f) && many=$(cycles case.song $ROUNDS $f) || { echo "$f: failed"; continue; }
    printf '%-28s %10.0f\n' "${f%_of}" "$(awk -v a="$few" -v b="$many" -v n=$((ROUNDS - 2)) 'BEGIN { print (b - a) / n }')"
done
