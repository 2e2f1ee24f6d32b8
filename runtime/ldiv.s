; Signed division of longs for compiled code, by .l_divide of ludiv.

	.module	ldiv
	.area	_HOME		; a home module: the linker keeps it in bank 0
	.area	_CODE
	.globl	.ldiv, .lmod, .l_divide, .lminus

; The quotient is truncated toward zero and the remainder has the sign of the dividend (the
; left operand), as in C. Dividing by 0 gives the quotient 0 and leaves the dividend as the
; remainder; the most negative long divided by -1 gives itself, with the remainder 0.

; DE:HL = left / DE:HL, signed
.ldiv:
	call	.l_magnitudes
	push	bc
	call	.l_divide
	pop	bc
	ld	a,b			; bit 7: the quotient is negative
	pop	bc
	pop	hl
	pop	de
	push	bc
	rla
	ret	nc
	jp	.lminus

; DE:HL = left % DE:HL, signed
.lmod:
	call	.l_magnitudes
	push	bc
	call	.l_divide
	pop	bc
	ld	a,c			; bit 7: the remainder is negative
	pop	bc
	add	sp,#4
	push	bc
	rla
	ret	nc
	jp	.lminus

; The operands of a signed division made their magnitudes: the dividend (at 4(SP) here) in
; place, DE:HL. B bit 7 tells that the quotient is negative, C bit 7 the remainder.
.l_magnitudes:
	push	hl
	lda	hl,9(sp)
	ld	a,(hl)
	ld	c,a
	xor	d
	ld	b,a
	bit	7,c
	jr	z,.l_mag_divisor
	lda	hl,6(sp)
	xor	a
	sub	(hl)
	ld	(hl+),a
	ld	a,#0
	sbc	a,(hl)
	ld	(hl+),a
	ld	a,#0
	sbc	a,(hl)
	ld	(hl+),a
	ld	a,#0
	sbc	a,(hl)
	ld	(hl),a
.l_mag_divisor:
	pop	hl
	bit	7,d
	ret	z
	jp	.lminus
