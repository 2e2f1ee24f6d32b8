; Negation of a long for compiled code.

	.module	lminus
	.area	_HOME		; a home module: the linker keeps it in bank 0
	.area	_CODE
	.globl	.lminus

; DE:HL = -DE:HL. Changes A only, so the signed division keeps its signs in BC across it.
.lminus:
	xor	a
	sub	l
	ld	l,a
	ld	a,#0
	sbc	a,h
	ld	h,a
	ld	a,#0
	sbc	a,e
	ld	e,a
	ld	a,#0
	sbc	a,d
	ld	d,a
	ret
