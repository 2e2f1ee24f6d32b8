; HL = DE | HL for compiled code; changes A and the flags.

	.module	or
	.area	_HOME		; a home module: the linker keeps it in bank 0
	.area	_CODE
	.globl	.or

.or:
	ld	a,l
	or	e
	ld	l,a
	ld	a,h
	or	d
	ld	h,a
	ret
