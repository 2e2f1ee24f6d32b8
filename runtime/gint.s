; An int fetched for compiled code; changes A besides HL.

	.module	gint
	.area	_HOME		; a home module: the linker keeps it in bank 0
	.area	_CODE
	.globl	.gint

; HL = the word at HL.
.gint:
	ld	a,(hl+)
	ld	h,(hl)
	ld	l,a
	ret
