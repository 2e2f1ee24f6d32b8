; Calls across real ROM banks of an MBC5 cartridge of 8 MB, through the linker's stubs (from
; bank to bank, also across the high byte) and trampolines (from bank 0, through pointers):
; every function reads a word of its own bank's data, which it finds only while its bank is
; mapped, once when it starts and again after each call it makes into another bank. A chain
; of calls crosses banks 2, 3, 0x101 and 0x1FF (the high byte changes both ways) and returns
; a long; a pointer to a banked function is called from bank 0; tiles are copied from bank 5;
; set_rom_bank maps data for code of bank 0; a timer handler in bank 0x102 makes calls across
; banks of its own while the main program's calls run, interrupted anywhere, and also when it
; interrupts a switch between the write of .rom_bank and that of the controller; memcpy_from
; copies from a bank into work RAM; a timer handler at home that maps another bank while code
; of bank 3 runs finds bank 3's word, and bank 3 finds its own after it. main shows "ok" when
; every check held, then calls
; set_rom_bank from bank 2, which stops the program with its message; a failed check ends it
; with the check's number.
	.module	banks
	.area	_HOME
	.area	_CODE
	.globl	_main, _printf, _get_rom_bank, _set_rom_bank, _set_tiles_from
	.globl	_set_interrupt, _interrupts_on, _interrupts_off, _display_off, _display_on
	.globl	_two, _three, _high, _top, _top_data, _tiles5, _tick, _memcpy_from
	.globl	_copy_three, _switch_away, _spin3, _own3
	.globl	own_check, word_at, count_wrong, _ticks, _errors, .rom_bank

TAC	=	0x07			; high-page offsets
TMA	=	0x06
IF	=	0x0F
TIMER_ON_262KHZ	=	0x05
INT_TIMER	=	0x04
CHAIN	=	2 + 3 + 0x101 + 0x1FF	; what the chain from bank 2 adds up
LONG_HIGH	=	0xBEEF

	.area	_BSS
failed:	.ds	1
check_no:	.ds	1
_errors:	.ds	2		; a function that found another bank than its own
_ticks:	.ds	2
loop_errors:	.ds	2
home_ticks:	.ds	1
home_in3:	.ds	1		; 1 once the home handler came while bank 3 ran
copy:	.ds	2

	.area	_CODE
; check: the next check's number; HL = what came, DE = what should have.
check:
	ld	a,(check_no)
	inc	a
	ld	(check_no),a
	ld	a,l
	cp	e
	jr	nz,.c_bad
	ld	a,h
	cp	d
	ret	z
.c_bad:
	ld	bc,#bad_text
	push	bc
	ld	a,(check_no)
	ld	c,a
	ld	b,#0
	push	bc
	push	hl
	push	de
	ld	a,(failed)
	or	a
	jr	nz,.c_show
	ld	a,c
	ld	(failed),a
.c_show:
	ld	a,#4
	call	_printf
	lda	sp,8(sp)
	ret

; HL = the word at HL.
word_at:
	ld	a,(hl+)
	ld	h,(hl)
	ld	l,a
	ret

; The word of the bank's data at HL compared with DE: one more error if they differ.
; Keeps BC, DE and HL.
own_check:
	push	hl
	ld	a,(hl+)
	cp	e
	jr	nz,.oc_bad
	ld	a,(hl)
	cp	d
	jr	z,.oc_end
.oc_bad:
	ld	hl,#_errors
	inc	(hl)
.oc_end:
	pop	hl
	ret

_main:
	ld	hl,#start_text
	push	hl
	ld	a,#1
	call	_printf
	pop	hl
	call	_two			; 1-2: the chain and its long result
	push	de
	ld	de,#CHAIN
	call	check
	pop	hl
	ld	de,#LONG_HIGH
	call	check
	call	_get_rom_bank		; 3: bank 1 mapped again
	ld	de,#1
	call	check
	ld	hl,#_three		; 4: through a pointer from bank 0
	call	.call_hl
	ld	de,#CHAIN-2
	call	check
	ld	hl,#bank(_two)		; 5-6: bank(), and the bank's data mapped by set_rom_bank
	ld	de,#2
	call	check
	ld	hl,#bank(_top_data)
	push	hl
	call	_set_rom_bank
	pop	hl
	ld	hl,#_top_data
	call	word_at
	ld	de,#0x1FF
	call	check
	ld	hl,#1
	push	hl
	call	_set_rom_bank
	pop	hl

	call	_display_off		; 7-9: tiles from bank 5, the caller's bank mapped again
	ld	hl,#bank(_tiles5)
	push	hl
	ld	hl,#0x80
	push	hl
	ld	hl,#1
	push	hl
	ld	hl,#_tiles5
	push	hl
	ld	a,#4
	call	_set_tiles_from
	lda	sp,8(sp)
	ld	hl,#0x8800
	call	word_at
	ld	de,#0x5A05
	call	check
	ld	hl,#0x880E
	call	word_at
	ld	de,#0xA5F0
	call	check
	call	_display_on
	call	_get_rom_bank
	ld	de,#1
	call	check

	ld	hl,#INT_TIMER		; 10-11: the banked handler of the timer while calls run
	push	hl
	ld	hl,#_tick
	push	hl
	ld	a,#2
	call	_set_interrupt
	lda	sp,4(sp)
	xor	a
	ldh	(TMA),a
	ld	a,#TIMER_ON_262KHZ
	ldh	(TAC),a
	call	_interrupts_on
.m_loop:
	call	_two
	ld	de,#CHAIN
	call	count_wrong
	call	_three
	ld	de,#CHAIN-2
	call	count_wrong
	call	_high			; from bank 1: the high byte changes
	ld	de,#0x101+0x1FF
	call	count_wrong
	ld	a,(_ticks+1)
	cp	#8
	jr	c,.m_loop
	call	_interrupts_off
	xor	a
	ldh	(TAC),a
	ld	hl,#loop_errors
	call	word_at
	ld	de,#0
	call	check
	ld	hl,#_ticks		; 12: the handler interrupts a switch to bank 0x101 caught between
	call	word_at			; .rom_bank and the controller, which still maps bank 1
	push	hl
	ld	a,#1
	ldh	(.rom_bank+1),a
	ld	a,#INT_TIMER
	ldh	(IF),a
	ei
	nop				; the handler runs here
	di
	ld	hl,#1
	push	hl
	call	_set_rom_bank
	pop	hl
	pop	de
	inc	de
	ld	hl,#_ticks
	call	word_at
	call	check
	ld	hl,#_errors		; 13: every function found its own bank
	call	word_at
	ld	de,#0
	call	check
	ld	hl,#bank(_top_data)	; 14-15: memcpy_from bank 0x1FF into work RAM, from bank 0
	push	hl
	ld	hl,#copy
	push	hl
	ld	hl,#_top_data
	push	hl
	ld	hl,#2
	push	hl
	ld	a,#4
	call	_memcpy_from
	lda	sp,8(sp)
	ld	hl,#copy
	call	word_at
	ld	de,#0x1FF
	call	check
	call	_copy_three		; and from bank 2, of bank 3's word
	ld	de,#3
	call	check

	ld	hl,#INT_TIMER		; 16-18: the handler at home while bank 3 runs
	push	hl
	ld	hl,#home_tick
	push	hl
	ld	a,#2
	call	_set_interrupt
	lda	sp,4(sp)
	xor	a
	ldh	(TMA),a
	ld	a,#TIMER_ON_262KHZ
	ldh	(TAC),a
	call	_interrupts_on
.h_loop:
	call	_spin3
	ld	a,(home_ticks)
	cp	#32
	jr	c,.h_loop
	call	_interrupts_off
	xor	a
	ldh	(TAC),a
	ld	hl,#_errors		; 16: bank 3 mapped again after each, and for the handler
	call	word_at
	ld	de,#0
	call	check
	ld	a,(home_in3)		; 17: the handler came while bank 3 ran
	ld	l,a
	ld	h,#0
	ld	de,#1
	call	check
	call	_get_rom_bank		; 18: bank 1 at home again
	ld	de,#1
	call	check

	ld	a,(failed)
	or	a
	jr	nz,.m_end
	ld	hl,#ok_text
	push	hl
	ld	a,#1
	call	_printf
	pop	hl
	call	_switch_away		; the last: stops the program with its message
.m_end:
	ld	a,(failed)
	ld	l,a
	ld	h,#0
	ret
.call_hl:
	jp	(hl)
; The timer's handler at home for checks 16-18: when it interrupts bank 3, it reads bank 3's
; word, then it leaves bank 2 mapped, which the dispatch must undo.
home_tick:
	ld	hl,#home_ticks
	inc	(hl)
	call	_get_rom_bank
	ld	a,h
	or	a
	jr	nz,.ht_away
	ld	a,l
	cp	#3
	jr	nz,.ht_away
	ld	hl,#home_in3
	ld	(hl),#1
	ld	hl,#_own3
	ld	de,#3
	call	own_check
.ht_away:
	ld	hl,#2
	push	hl
	call	_set_rom_bank
	pop	hl
	ret
; One more loop error when HL differs from DE (a handler's wrong result counts too).
count_wrong:
	ld	a,l
	cp	e
	jr	nz,.mc_bad
	ld	a,h
	cp	d
	ret	z
.mc_bad:
	ld	hl,#loop_errors
	inc	(hl)
	ret

	.area	_DATA
start_text:	.asciz	"banks\n"
bad_text:	.asciz	"check %d: %x not %x\n"
ok_text:	.asciz	"ok\n"

