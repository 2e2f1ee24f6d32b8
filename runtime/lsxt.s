; An int to a long for compiled code.

	.module	lsxt
	.area	_HOME		; a home module: the linker keeps it in bank 0
	.area	_CODE
	.globl	.lsxt

; DE:HL = HL, sign-extended.
.lsxt:
	ld	a,h
	add	a,a
	sbc	a,a
	ld	d,a
	ld	e,a
	ret
