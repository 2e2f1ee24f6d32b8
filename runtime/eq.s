; HL = 1 when DE = HL, else 0, for compiled code. Changes A and the flags.

	.module	eq
	.area	_HOME		; a home module: the linker keeps it in bank 0
	.area	_CODE
	.globl	.eq

.eq:
	ld	a,l
	xor	e
	ld	l,a
	ld	a,h
	xor	d
	or	l
	ld	hl,#0
	ret	nz
	inc	l
	ret
