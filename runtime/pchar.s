; A char stored for compiled code; changes A.

	.module	pchar
	.area	_HOME		; a home module: the linker keeps it in bank 0
	.area	_CODE
	.globl	.pchar

; The byte L to the address DE; HL is kept.
.pchar:
	ld	a,l
	ld	(de),a
	ret
