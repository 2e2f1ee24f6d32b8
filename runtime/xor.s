; HL = DE ^ HL for compiled code; changes A and the flags.

	.module	xor
	.area	_HOME		; a home module: the linker keeps it in bank 0
	.area	_CODE
	.globl	.xor

.xor:
	ld	a,l
	xor	e
	ld	l,a
	ld	a,h
	xor	d
	ld	h,a
	ret
