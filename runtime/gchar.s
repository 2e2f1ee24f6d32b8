; A char fetched and sign extension for compiled code; changes A and the flags besides HL.

	.module	gchar
	.area	_HOME		; a home module: the linker keeps it in bank 0
	.area	_CODE
	.globl	.gchar, .sxt

; HL = the byte at HL, sign-extended.
.gchar:
	ld	a,(hl)
; HL = A, sign-extended.
.sxt:
	ld	l,a
	add	a,a
	sbc	a,a
	ld	h,a
	ret
