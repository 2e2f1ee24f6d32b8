; A long's truth value for compiled code.

	.module	lbool
	.area	_HOME		; a home module: the linker keeps it in bank 0
	.area	_CODE
	.globl	.lbool

; HL = 1 when DE:HL is not 0, else 0; DE is kept.
.lbool:
	ld	a,h
	or	l
	or	d
	or	e
	ld	hl,#0
	ret	z
	inc	l
	ret
