; HL = 1 when HL is not 0, else 0 (an int as a condition), for compiled code. Changes A and
; the flags.

	.module	bool
	.area	_HOME		; a home module: the linker keeps it in bank 0
	.area	_CODE
	.globl	.bool

.bool:
	ld	a,h
	or	l
	ld	hl,#0
	ret	z
	inc	l
	ret
