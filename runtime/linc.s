; A long plus 1 for compiled code.

	.module	linc
	.area	_HOME		; a home module: the linker keeps it in bank 0
	.area	_CODE
	.globl	.linc

; DE:HL = DE:HL + 1
.linc:
	inc	hl
	ld	a,h
	or	l
	ret	nz
	inc	de
	ret
