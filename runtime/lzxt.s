; An unsigned int to a long for compiled code.

	.module	lzxt
	.area	_HOME		; a home module: the linker keeps it in bank 0
	.area	_CODE
	.globl	.lzxt

; DE:HL = HL, zero-extended.
.lzxt:
	ld	de,#0
	ret
