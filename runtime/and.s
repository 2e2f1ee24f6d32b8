; HL = DE & HL for compiled code; changes A and the flags.

	.module	and
	.area	_HOME		; a home module: the linker keeps it in bank 0
	.area	_CODE
	.globl	.and

.and:
	ld	a,l
	and	e
	ld	l,a
	ld	a,h
	and	d
	ld	h,a
	ret
