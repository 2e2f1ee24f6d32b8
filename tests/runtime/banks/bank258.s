; The timer's handler in bank 0x102: counts, sets the time to the next tick, checks its own
; word, calls the chain from bank 3, and checks its word again.
	.module	bank258
	.globl	_tick, _three, _ticks, own_check, count_wrong
TMA	=	0x06
	.area	_CODE_258
_tick:				; at 4000, where bank 2 has its decoy
	ld	hl,#_ticks
	inc	(hl)
	jr	nz,.counted
	inc	hl
	inc	(hl)
.counted:
	ld	a,(_ticks)		; the next tick 3072 to 4080 cycles on, by a stride that reaches
	ld	b,a			; every place of the calls in turn
	add	a,a
	add	a,a
	add	a,a
	sub	b
	and	#0x3F
	inc	a
	ldh	(TMA),a
	ld	hl,#own
	ld	de,#0x102
	call	own_check
	call	_three
	ld	de,#2 + 3 + 0x101 + 0x1FF - 2
	call	count_wrong
	ld	hl,#own
	ld	de,#0x102
	jp	own_check
	.area	_DATA_258
own:	.dw	0x102
