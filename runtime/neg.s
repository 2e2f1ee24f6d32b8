; HL = 0 - HL for compiled code; changes A and the flags.

	.module	neg
	.area	_HOME		; a home module: the linker keeps it in bank 0
	.area	_CODE
	.globl	.neg

.neg:
	xor	a
	sub	l
	ld	l,a
	sbc	a,a
	sub	h
	ld	h,a
	ret
