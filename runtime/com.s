; HL = ~HL for compiled code; changes A and the flags.

	.module	com
	.area	_HOME		; a home module: the linker keeps it in bank 0
	.area	_CODE
	.globl	.com

.com:
	ld	a,l
	cpl
	ld	l,a
	ld	a,h
	cpl
	ld	h,a
	ret
