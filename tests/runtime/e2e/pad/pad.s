; Buttons: waitpad(PAD_A) returns A alone, joypad() then reads A and START together; after
; they are let go, waitpad(PAD_LEFT | PAD_RIGHT) sees LEFT. main returns the joypad() value.
	.module	pad
	.area	_CODE
	.globl	_main, _printf, _joypad, _waitpad

PAD_A	=	0x10
PAD_LEFT	=	0x02
PAD_RIGHT	=	0x01

	.area	_BSS
both:	.ds	2

	.area	_CODE
_main:
	ld	hl,#PAD_A
	push	hl
	ld	a,#1
	call	_waitpad
	lda	sp,2(sp)
	ld	de,#format
	push	de
	push	hl
	xor	a
	call	_joypad
	ld	a,l
	ld	(both),a
	push	hl
	ld	a,#3
	call	_printf
	lda	sp,6(sp)
released:
	xor	a
	call	_joypad
	ld	a,l
	or	a
	jr	nz,released
	ld	hl,#PAD_LEFT|PAD_RIGHT
	push	hl
	ld	a,#1
	call	_waitpad
	lda	sp,2(sp)
	ld	de,#format2
	push	de
	push	hl
	ld	a,#2
	call	_printf
	lda	sp,4(sp)
	ld	a,(both)
	ld	l,a
	ld	h,#0
	ret

	.area	_DATA
format:	.asciz	"waitpad %02x\njoypad %02x\n"
format2:	.asciz	"waitpad %02x\n"
