; Signed division for compiled code, by .udiv: HL = DE / HL, DE = DE % HL. A, BC and the
; flags may change.

	.module	div
	.area	_HOME		; a home module: the linker keeps it in bank 0
	.area	_CODE
	.globl	.div, .udiv

; HL = DE / HL, DE = DE % HL, signed. The quotient is truncated toward zero and the
; remainder has the sign of the dividend, as in C. Dividing by 0 gives the quotient 0 and
; leaves the dividend as the remainder. The magnitudes are divided by .udiv; the signs pick
; one of four ways back.
.div:
	bit	7,d
	jr	nz,.div_nneg
	bit	7,h
	jp	z,.udiv
	call	.div_neg_hl		; n >= 0, d < 0: the quotient changes sign
	call	.udiv
	jr	.div_neg_hl
.div_nneg:
	xor	a			; DE = |n|
	sub	e
	ld	e,a
	sbc	a,a
	sub	d
	ld	d,a
	bit	7,h
	jr	z,.div_dpos
	call	.div_neg_hl		; both negative: only the remainder changes sign
	call	.udiv
	jr	.div_neg_de
.div_dpos:
	call	.udiv			; n < 0, d > 0: both change sign
	call	.div_neg_hl
.div_neg_de:
	xor	a
	sub	e
	ld	e,a
	sbc	a,a
	sub	d
	ld	d,a
	ret
.div_neg_hl:
	xor	a
	sub	l
	ld	l,a
	sbc	a,a
	sub	h
	ld	h,a
	ret
