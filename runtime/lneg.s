; HL = 1 when HL = 0, else 0 (the operator !), for compiled code. Changes A and the flags.

	.module	lneg
	.area	_HOME		; a home module: the linker keeps it in bank 0
	.area	_CODE
	.globl	.lneg

.lneg:
	ld	a,h
	or	l
	ld	hl,#0
	ret	nz
	inc	l
	ret
