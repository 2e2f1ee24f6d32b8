; The complement of a long for compiled code.

	.module	lcom
	.area	_HOME		; a home module: the linker keeps it in bank 0
	.area	_CODE
	.globl	.lcom

; DE:HL = ~DE:HL
.lcom:
	ld	a,l
	cpl
	ld	l,a
	ld	a,h
	cpl
	ld	h,a
	ld	a,e
	cpl
	ld	e,a
	ld	a,d
	cpl
	ld	d,a
	ret
