; A long minus 1 for compiled code.

	.module	ldec
	.area	_HOME		; a home module: the linker keeps it in bank 0
	.area	_CODE
	.globl	.ldec

; DE:HL = DE:HL - 1
.ldec:
	ld	a,h
	or	l
	dec	hl
	ret	nz
	dec	de
	ret
