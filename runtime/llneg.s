; A long's logical negation for compiled code.

	.module	llneg
	.area	_HOME		; a home module: the linker keeps it in bank 0
	.area	_CODE
	.globl	.llneg

; HL = 1 when DE:HL = 0, else 0; DE is kept.
.llneg:
	ld	a,h
	or	l
	or	d
	or	e
	ld	hl,#0
	ret	nz
	inc	l
	ret
