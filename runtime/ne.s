; HL = 1 when DE is not HL, else 0, for compiled code. Changes A and the flags.

	.module	ne
	.area	_HOME		; a home module: the linker keeps it in bank 0
	.area	_CODE
	.globl	.ne

.ne:
	ld	a,l
	xor	e
	ld	l,a
	ld	a,h
	xor	d
	or	l
	ld	hl,#0
	ret	z
	inc	l
	ret
