; An int stored for compiled code; changes A and DE.

	.module	pint
	.area	_HOME		; a home module: the linker keeps it in bank 0
	.area	_CODE
	.globl	.pint

; The word HL to the address DE; HL is kept.
.pint:
	ld	a,l
	ld	(de),a
	inc	de
	ld	a,h
	ld	(de),a
	ret
