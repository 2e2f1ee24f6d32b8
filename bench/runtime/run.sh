#!/usr/bin/env bash
# Cycles that each run-time routine takes, measured in the emulator.
#
#   bench/runtime/run.sh [KIT_DIR]      (default: build/kit)
#
# For every case a program calls the routine ROUNDS times in a loop with the case's operands;
# a second program runs the same loop with the call left out. Both run under
# `gbrun --cycles` (exact clock cycles up to the exit record), and the difference divided by
# ROUNDS is the cost of one call: the CALL instruction, the routine and its return (for a call
# across banks: the CALL of the trampoline, the trampoline, .bank_call and a function at 4000
# that only returns; a cartridge of 32 KB maps its one bank there whatever is asked). Cycles
# are clocks of 4.194304 MHz; one machine cycle is 4 of them. The programs switch the display
# off first, so the end of the run does not wait for a frame.
set -u
here=$(cd "$(dirname "$0")" && pwd)
kit=$(cd "${1:-$here/../../build/kit}" && pwd) || { echo "no kit at ${1:-build/kit}"; exit 1; }
. "$kit/lib/layout.sh" || { echo "no lib/layout.sh in $kit"; exit 1; }
work=$(mktemp -d "${TMPDIR:-/tmp}/rtbench.XXXXXX") || exit 1
trap 'rm -rf "$work"' EXIT
ROUNDS=1000

# name | lines that set the operands up (';' separates lines) | the call
cases=(
    ".gchar|ld hl,#cell|call .gchar"
    ".gint|ld hl,#cell|call .gint"
    ".pchar|ld de,#cell;ld hl,#0x1234|call .pchar"
    ".pint|ld de,#cell;ld hl,#0x1234|call .pint"
    ".sxt|ld a,#0x85|call .sxt"
    ".sub|ld de,#1000;ld hl,#-7|call .sub"
    ".mul 10 * 7|ld de,#10;ld hl,#7|call .mul"
    ".mul 1234 * 567|ld de,#1234;ld hl,#567|call .mul"
    ".mul -1 * -1|ld de,#-1;ld hl,#-1|call .mul"
    ".div 100 / 7|ld de,#100;ld hl,#7|call .div"
    ".div 30000 / 7|ld de,#30000;ld hl,#7|call .div"
    ".div -32768 / -3|ld de,#-32768;ld hl,#-3|call .div"
    ".div by 0|ld de,#1234;ld hl,#0|call .div"
    ".udiv 100 / 7|ld de,#100;ld hl,#7|call .udiv"
    ".udiv 60000 / 7|ld de,#60000;ld hl,#7|call .udiv"
    ".udiv 65535 / 65534|ld de,#65535;ld hl,#65534|call .udiv"
    ".udiv by 0|ld de,#1234;ld hl,#0|call .udiv"
    ".or|ld de,#0x1234;ld hl,#0x00FF|call .or"
    ".and|ld de,#0x1234;ld hl,#0x00FF|call .and"
    ".xor|ld de,#0x1234;ld hl,#0x00FF|call .xor"
    ".asl by 3|ld de,#0x1234;ld hl,#3|call .asl"
    ".asl by 12|ld de,#0x1234;ld hl,#12|call .asl"
    ".asr by 3|ld de,#-1234;ld hl,#3|call .asr"
    ".asr by 12|ld de,#-1234;ld hl,#12|call .asr"
    ".lsr by 3|ld de,#-1234;ld hl,#3|call .lsr"
    ".lsr by 12|ld de,#-1234;ld hl,#12|call .lsr"
    ".eq|ld de,#5;ld hl,#5|call .eq"
    ".ne|ld de,#5;ld hl,#6|call .ne"
    ".lt|ld de,#-5;ld hl,#6|call .lt"
    ".le|ld de,#-5;ld hl,#6|call .le"
    ".gt|ld de,#-5;ld hl,#6|call .gt"
    ".ge|ld de,#-5;ld hl,#6|call .ge"
    ".ult|ld de,#5;ld hl,#6|call .ult"
    ".ule|ld de,#5;ld hl,#6|call .ule"
    ".ugt|ld de,#5;ld hl,#6|call .ugt"
    ".uge|ld de,#5;ld hl,#6|call .uge"
    ".neg|ld hl,#1234|call .neg"
    ".com|ld hl,#1234|call .com"
    ".lneg|ld hl,#0|call .lneg"
    ".bool|ld hl,#7|call .bool"
    ".ladd|ld hl,#0x0001;push hl;ld hl,#0x86A0;push hl;ld de,#0x0001;ld hl,#0x2345|call .ladd"
    ".lsub|ld hl,#0x0001;push hl;ld hl,#0x86A0;push hl;ld de,#0x0001;ld hl,#0x2345|call .lsub"
    ".lmul 1000 * 1000|ld hl,#0x0000;push hl;ld hl,#0x03E8;push hl;ld de,#0x0000;ld hl,#0x03E8|call .lmul"
    ".lmul 0x12345678 * 0x9ABCDEF|ld hl,#0x1234;push hl;ld hl,#0x5678;push hl;ld de,#0x09AB;ld hl,#0xCDEF|call .lmul"
    ".lmul -1 * -1|ld hl,#0xFFFF;push hl;ld hl,#0xFFFF;push hl;ld de,#0xFFFF;ld hl,#0xFFFF|call .lmul"
    ".ldiv 1000000 / 7|ld hl,#0x000F;push hl;ld hl,#0x4240;push hl;ld de,#0x0000;ld hl,#0x0007|call .ldiv"
    ".ldiv -2^31 / 10|ld hl,#0x8000;push hl;ld hl,#0x0000;push hl;ld de,#0x0000;ld hl,#0x000A|call .ldiv"
    ".ldiv 2^31-1 / 100000|ld hl,#0x7FFF;push hl;ld hl,#0xFFFF;push hl;ld de,#0x0001;ld hl,#0x86A0|call .ldiv"
    ".ldiv 1000000 / 1000|ld hl,#0x000F;push hl;ld hl,#0x4240;push hl;ld de,#0x0000;ld hl,#0x03E8|call .ldiv"
    ".ludiv 4000000000 / 200|ld hl,#0xEE6B;push hl;ld hl,#0x2800;push hl;ld de,#0x0000;ld hl,#0x00C8|call .ludiv"
    ".ldiv by 0|ld hl,#0x0000;push hl;ld hl,#0x04D2;push hl;ld de,#0x0000;ld hl,#0x0000|call .ldiv"
    ".lmod 1000000 % 7|ld hl,#0x000F;push hl;ld hl,#0x4240;push hl;ld de,#0x0000;ld hl,#0x0007|call .lmod"
    ".ludiv 4000000000 / 60|ld hl,#0xEE6B;push hl;ld hl,#0x2800;push hl;ld de,#0x0000;ld hl,#0x003C|call .ludiv"
    ".ludiv 2^32-1 / 65537|ld hl,#0xFFFF;push hl;ld hl,#0xFFFF;push hl;ld de,#0x0001;ld hl,#0x0001|call .ludiv"
    ".lumod 4000000000 % 60|ld hl,#0xEE6B;push hl;ld hl,#0x2800;push hl;ld de,#0x0000;ld hl,#0x003C|call .lumod"
    ".land|ld hl,#0x1234;push hl;ld hl,#0x5678;push hl;ld de,#0x00FF;ld hl,#0x00FF|call .land"
    ".lor|ld hl,#0x1234;push hl;ld hl,#0x5678;push hl;ld de,#0x00FF;ld hl,#0x00FF|call .lor"
    ".lxor|ld hl,#0x1234;push hl;ld hl,#0x5678;push hl;ld de,#0x00FF;ld hl,#0x00FF|call .lxor"
    ".leq|ld hl,#0x0000;push hl;ld hl,#0x0005;push hl;ld de,#0x0000;ld hl,#0x0005|call .leq"
    ".lne|ld hl,#0x0000;push hl;ld hl,#0x0005;push hl;ld de,#0x0000;ld hl,#0x0006|call .lne"
    ".llt|ld hl,#0xFFFF;push hl;ld hl,#0xFFFB;push hl;ld de,#0x0000;ld hl,#0x0006|call .llt"
    ".lle|ld hl,#0xFFFF;push hl;ld hl,#0xFFFB;push hl;ld de,#0x0000;ld hl,#0x0006|call .lle"
    ".lgt|ld hl,#0xFFFF;push hl;ld hl,#0xFFFB;push hl;ld de,#0x0000;ld hl,#0x0006|call .lgt"
    ".lge|ld hl,#0xFFFF;push hl;ld hl,#0xFFFB;push hl;ld de,#0x0000;ld hl,#0x0006|call .lge"
    ".lult|ld hl,#0x0000;push hl;ld hl,#0x0005;push hl;ld de,#0x0000;ld hl,#0x0006|call .lult"
    ".lule|ld hl,#0x0000;push hl;ld hl,#0x0005;push hl;ld de,#0x0000;ld hl,#0x0006|call .lule"
    ".lugt|ld hl,#0x0000;push hl;ld hl,#0x0005;push hl;ld de,#0x0000;ld hl,#0x0006|call .lugt"
    ".luge|ld hl,#0x0000;push hl;ld hl,#0x0005;push hl;ld de,#0x0000;ld hl,#0x0006|call .luge"
    ".lasl by 3|ld hl,#0x1234;push hl;ld hl,#0x5678;push hl;ld hl,#3|call .lasl"
    ".lasl by 20|ld hl,#0x1234;push hl;ld hl,#0x5678;push hl;ld hl,#20|call .lasl"
    ".lasr by 3|ld hl,#0xFFED;push hl;ld hl,#0x2979;push hl;ld hl,#3|call .lasr"
    ".lasr by 20|ld hl,#0xFFED;push hl;ld hl,#0x2979;push hl;ld hl,#20|call .lasr"
    ".llsr by 3|ld hl,#0xFFED;push hl;ld hl,#0x2979;push hl;ld hl,#3|call .llsr"
    ".llsr by 20|ld hl,#0xFFED;push hl;ld hl,#0x2979;push hl;ld hl,#20|call .llsr"
    ".lminus|ld de,#0x0012;ld hl,#0xD687|call .lminus"
    ".lcom|ld de,#0x0012;ld hl,#0xD687|call .lcom"
    ".llneg|ld de,#0x0000;ld hl,#0x0000|call .llneg"
    ".lbool|ld de,#0x0001;ld hl,#0x0000|call .lbool"
    ".linc|ld de,#0x0000;ld hl,#0xFFFF|call .linc"
    ".ldec|ld de,#0x0001;ld hl,#0x0000|call .ldec"
    ".lget|ld hl,#cell|call .lget"
    ".lput|ld hl,#cell;push hl;ld de,#0x1234;ld hl,#0x5678|call .lput"
    ".lsxt|ld hl,#-1234|call .lsxt"
    ".lzxt|ld hl,#-1234|call .lzxt"
    "EX (SP),HL (RST 08)|ld hl,#1|ex (sp),hl"
    "strlen 10 chars|ld hl,#text;push hl;ld a,#1|call _strlen"
    "strcmp 10 equal chars|ld hl,#text;push hl;push hl;ld a,#2|call _strcmp"
    "memset 100 bytes|ld hl,#cell;push hl;push hl;ld hl,#100;push hl;ld a,#3|call _memset"
    "memcpy 100 bytes|ld hl,#cell;push hl;ld hl,#text;push hl;ld hl,#100;push hl;ld a,#3|call _memcpy"
    "memcmp 10 equal bytes|ld hl,#text;push hl;push hl;ld hl,#10;push hl;ld a,#3|call _memcmp"
    "strchr to the end of 10 chars|ld hl,#text;push hl;ld hl,#0;push hl;ld a,#2|call _strchr"
    "strstr absent in 10 chars|ld hl,#text;push hl;ld hl,#format;push hl;ld a,#2|call _strstr"
    "isdigit|ld hl,#'5';push hl;ld a,#1|call _isdigit"
    "toupper|ld hl,#'q';push hl;ld a,#1|call _toupper"
    "atoi of 56789|ld hl,#text+5;push hl;ld a,#1|call _atoi"
    "strtol of 01234567 base 16|ld hl,#text+2;push hl;ld hl,#0;push hl;ld hl,#16;push hl;ld a,#3|call _strtol"
    "div 1000 by 7|ld hl,#1000;push hl;ld hl,#7;push hl;ld a,#2|call _div"
    "putchar|ld hl,#0;push hl;push hl;ld a,#2;call _gotoxy;ld hl,#'A';push hl;ld a,#1|call _putchar"
    "sprintf %d of 12345|ld hl,#cell;push hl;ld hl,#format;push hl;ld hl,#12345;push hl;ld a,#3|call _sprintf"
    "printf %d of 12345|ld hl,#0;push hl;push hl;ld a,#2;call _gotoxy;ld hl,#format;push hl;ld hl,#12345;push hl;ld a,#2|call _printf"
    "printf %ld of 123456789|ld hl,#0;push hl;push hl;ld a,#2;call _gotoxy;ld hl,#format_long;push hl;ld hl,#0x075B;push hl;ld hl,#0xCD15;push hl;ld a,#3|call _printf"
    "delay(1)|ld hl,#1;push hl;ld a,#1|call _delay"
    "sprite_move|ld hl,#5;push hl;ld hl,#40;push hl;ld hl,#50;push hl;ld a,#3|call _sprite_move"
    "set_tiles 1 tile, display off|ld hl,#128;push hl;ld hl,#1;push hl;ld hl,#cell;push hl;ld a,#3|call _set_tiles"
    "set_bkg_map 4x4, display off|ld hl,#2;push hl;push hl;ld hl,#4;push hl;push hl;ld hl,#cell;push hl;ld a,#5|call _set_bkg_map"
    "sound_tone 440 Hz|ld hl,#1;push hl;ld hl,#440;push hl;ld hl,#0;push hl;ld hl,#0xF0;push hl;ld a,#4|call _sound_tone"
    "joypad_pressed|xor a|call _joypad_pressed"
    "joypad|xor a|call _joypad"
    "metasprite of 4 parts|ld hl,#0;push hl;ld hl,#ship;push hl;ld hl,#40;push hl;push hl;ld hl,#0;push hl;ld a,#5|call _metasprite"
    "metasprite_hide of 4 parts|ld hl,#0;push hl;ld hl,#ship;push hl;ld a,#2|call _metasprite_hide"
    "set_bkg_submap column of 18, display off|ld hl,#35;push hl;ld hl,#0;push hl;ld hl,#1;push hl;ld hl,#18;push hl;ld hl,#text;push hl;ld hl,#40;push hl;ld a,#6|call _set_bkg_submap"
    "set_bkg_submap row of 21, display off|ld hl,#20;push hl;ld hl,#3;push hl;ld hl,#21;push hl;ld hl,#1;push hl;ld hl,#text;push hl;ld hl,#40;push hl;ld a,#6|call _set_bkg_submap"
    "set_bkg_text of 10, display off|ld hl,#2;push hl;push hl;ld hl,#text;push hl;ld a,#3|call _set_bkg_text"
    "strcpy 10 chars|ld hl,#cell;push hl;ld hl,#text;push hl;ld a,#2|call _strcpy"
    "puts of 10 chars|ld hl,#0;push hl;push hl;ld a,#2;call _gotoxy;ld hl,#text;push hl;ld a,#1|call _puts"
    "gotoxy|ld hl,#3;push hl;push hl;ld a,#2|call _gotoxy"
    "cls|xor a|call _cls"
    "srand|ld hl,#7;push hl;ld a,#1|call _srand"
    "frame_count|xor a|call _frame_count"
    "set_interrupts|ld hl,#0;push hl;ld a,#1|call _set_interrupts"
    "set_interrupt|ld hl,#4;push hl;ld hl,#0;push hl;ld a,#2|call _set_interrupt"
    "interrupts_off|xor a|call _interrupts_off"
    "sprite_tile|ld hl,#5;push hl;ld hl,#0x41;push hl;ld a,#2|call _sprite_tile"
    "sprite_attr|ld hl,#5;push hl;ld hl,#0x20;push hl;ld a,#2|call _sprite_attr"
    "sprite_hide|ld hl,#5;push hl;ld a,#1|call _sprite_hide"
    "sprites_clear|xor a|call _sprites_clear"
    "sprites_on|xor a|call _sprites_on"
    "sprite_size|ld hl,#16;push hl;ld a,#1|call _sprite_size"
    "set_scroll|ld hl,#3;push hl;push hl;ld a,#2|call _set_scroll"
    "scroll_by|ld hl,#1;push hl;push hl;ld a,#2|call _scroll_by"
    "move_win|ld hl,#8;push hl;push hl;ld a,#2|call _move_win"
    "set_palettes|ld hl,#0xE4;push hl;push hl;push hl;ld a,#3|call _set_palettes"
    "bkg_on|xor a|call _bkg_on"
    "win_on|xor a|call _win_on"
    "bkg_off|xor a|call _bkg_off"
    "sound_on|xor a|call _sound_on"
    "sound_volume|ld hl,#7;push hl;ld a,#1|call _sound_volume"
    "sound_sweep|ld hl,#0x12;push hl;ld a,#1|call _sound_sweep"
    "sound_noise|ld hl,#0x43;push hl;ld hl,#0;push hl;ld hl,#0xF0;push hl;ld a,#3|call _sound_noise"
    "sound_stop|ld hl,#2;push hl;ld a,#1|call _sound_stop"
    "sound_wave|ld hl,#cell;push hl;ld a,#1|call _sound_wave"
    "sound_wave_tone 440 Hz|ld hl,#440;push hl;ld hl,#0;push hl;ld hl,#3;push hl;ld a,#3|call _sound_wave_tone"
    "sound_period 440 Hz|ld hl,#440;push hl;ld a,#1|call _sound_period"
    "sound_off|xor a|call _sound_off"
    "rand|xor a|call _rand"
    "get_rom_bank|xor a|call _get_rom_bank"
    "set_rom_bank|ld hl,#1;push hl;ld a,#1|call _set_rom_bank"
    "ram_enable|xor a|call _ram_enable"
    "set_ram_bank|ld hl,#1;push hl;ld a,#1|call _set_ram_bank"
    "memcpy_from 100 bytes|ld hl,#2;push hl;ld hl,#cell;push hl;ld hl,#text;push hl;ld hl,#100;push hl;ld a,#4|call _memcpy_from"
    "set_tiles_from 1 tile, display off|ld hl,#2;push hl;ld hl,#128;push hl;ld hl,#1;push hl;ld hl,#cell;push hl;ld a,#4|call _set_tiles_from"
    "call across banks|ld hl,#2;push hl;ld a,#1;call _set_rom_bank;pop hl;push hl;push hl;ld a,#2|call t_bank"
    "call across banks >= 256|ld hl,#0x101;push hl;ld a,#1;call _set_rom_bank;pop hl;push hl;push hl;ld a,#2|call t_bank"
    "call by trampoline, bank mapped|ld hl,#1;push hl;ld a,#1;call _set_rom_bank;pop hl;push hl;push hl;ld a,#2|call t_bank"
)

# One program: ROUNDS times the setup, the call (or nothing), and the stack put back.
program() {
    local setup=$1 call=$2
    cat <<ASM
	.module	bench
	.area	_CODE
	.globl	_main, _gotoxy, _putchar, _printf, _delay, _set_rom_bank, .bank_call, _memcpy_from
	.area	_BSS
rounds:	.ds	2
sp_keep:	.ds	2
cell:	.ds	128
	.area	_CODE
_main:
	ldh	a,(0x44)		; display off in vertical blank: the exit then waits for no frame
	cp	#144
	jr	c,_main
	xor	a
	ldh	(0x40),a
	ld	hl,#$ROUNDS
	ld	a,l
	ld	(rounds),a
	ld	a,h
	ld	(rounds+1),a
	ld	(sp_keep),sp
	push	hl			; a word for EX (SP),HL to exchange with
again:
$(tr ';' '\n' <<<"$setup" | sed 's/^/\t/')
	$call
	ld	a,(sp_keep)
	ld	l,a
	ld	a,(sp_keep+1)
	ld	h,a
	dec	hl
	dec	hl
	ld	sp,hl
	ld	a,(rounds)
	sub	#1
	ld	(rounds),a
	ld	a,(rounds+1)
	sbc	a,#0
	ld	(rounds+1),a
	ld	b,a
	ld	a,(rounds)
	or	b
	jp	nz,again
	ld	a,(sp_keep)
	ld	l,a
	ld	a,(sp_keep+1)
	ld	h,a
	ld	sp,hl
	ld	hl,#0
	ret
t_bank:	ld	de,#1
	ld	hl,#f_ret
	jp	.bank_call
	.area	_DATA
text:	.asciz	"0123456789"
format:	.asciz	"%d"
ship:	.db	16,16, 0,0,1,0, 0,8,2,0, 8,0,3,0, 8,8,4,0, 0x80
format_long:	.asciz	"%ld"
	.area	_FAR (ABS)
	.org	0x4000
f_ret:	ret
ASM
}

# cycles_of_source DIR WHAT: the program on standard input built in $work/DIR with the
# run-time, and its clock cycles up to the exit record; WHAT names it when the build fails.
cycles_of_source() {
    local dir=$work/$1
    rm -rf "$dir" && mkdir -p "$dir" && cd "$dir" || return 1
    cat >bench.s
    printf 'bench.rel\n# End\n' >link.lst
    "$kit/bin/okrand" -lo bench.s >/dev/null &&
        "$kit/bin/felvor" -imc $KIT_LINK_BASES cart.ihx "$kit/lib/hovrel.rel" @link.lst >/dev/null &&
        "$kit/bin/ruskan" cart.gb cart.ihx >/dev/null || { echo "build failed$2" >&2; return 1; }
    "$kit/bin/gbrun" --cycles cart.gb | sed -n 's/^cycles: //p'
}

cycles_of() { # SETUP CALL: clock cycles up to the exit record
    program "$1" "$2" | cycles_of_source run " for: $2"
}

# The interrupt dispatch: ROUNDS interrupts of the joypad, each raised by writing its flag,
# with a handler at home that only returns, against the same loop with no handler set. In a
# program without the bank module the dispatch leaves the bank alone; with it (every program
# that switches banks) the bank is made to agree with .rom_bank around the handler.
dispatch_program() {
    local taken=$1 banked=$2
    cat <<ASM
	.module	dispatch
	.area	_CODE
	.globl	_main, _set_interrupt, _interrupts_on, _interrupts_off
_main:
	ldh	a,(0x44)		; display off in vertical blank: no VBlank interrupt comes
	cp	#144
	jr	c,_main
	xor	a
	ldh	(0x40),a
ASM
    [ "$taken" = 1 ] && printf '\tld\thl,#0x10\n\tpush\thl\n\tld\thl,#handler\n\tpush\thl\n\tld\ta,#2\n\tcall\t_set_interrupt\n\tpop\thl\n\tpop\thl\n'
    cat <<ASM
	call	_interrupts_on
	ld	bc,#$ROUNDS
again:
	ld	a,#0x10
	ldh	(0x0F),a		; the joypad's flag: taken at once when its handler is set
	dec	bc
	ld	a,b
	or	c
	jr	nz,again
	call	_interrupts_off
	ld	hl,#0
	ret
handler:
	ret
ASM
    [ "$banked" = 1 ] && printf '\t.globl\t.bank_call\nnever:\n\tjp\t.bank_call\n'
}

dispatch_cycles() { # TAKEN BANKED: clock cycles up to the exit record
    dispatch_program "$1" "$2" | cycles_of_source dispatch ": dispatch"
}

printf '%-24s %10s %10s\n' "routine" "cycles" "M-cycles"
printf '%-24s %10s %10s\n' "------------------------" "----------" "----------"
for c in "${cases[@]}"; do
    IFS='|' read -r name setup call <<<"$c"
    with=$(cycles_of "$setup" "$call") || continue
    without=$(cycles_of "$setup" "nop") || continue
    # The baseline ran a NOP (4 cycles) in place of the call.
    per=$(awk -v a="$with" -v b="$without" -v n=$ROUNDS 'BEGIN { printf "%.1f", (a - b) / n + 4 }')
    printf '%-24s %10s %10s\n' "$name" "$per" "$(awk -v p="$per" 'BEGIN { printf "%.1f", p / 4 }')"
done
for banked in 0 1; do
    with=$(dispatch_cycles 1 "$banked") || continue
    without=$(dispatch_cycles 0 "$banked") || continue
    per=$(awk -v a="$with" -v b="$without" -v n=$ROUNDS 'BEGIN { printf "%.1f", (a - b) / n }')
    name="interrupt, empty handler"
    [ "$banked" = 1 ] && name="interrupt, bank module"
    printf '%-24s %10s %10s\n' "$name" "$per" "$(awk -v p="$per" 'BEGIN { printf "%.1f", p / 4 }')"
done
