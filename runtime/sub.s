; HL = DE - HL for compiled code; changes A and the flags.

	.module	sub
	.area	_HOME		; a home module: the linker keeps it in bank 0
	.area	_CODE
	.globl	.sub

.sub:
	ld	a,e
	sub	l
	ld	l,a
	ld	a,d
	sbc	a,h
	ld	h,a
	ret
