; Fetch, store and sign extension for compiled code.
; Each routine changes at most A and the flags besides its result.

	.module	access
	.area	_HOME		; a home module: the linker keeps it in bank 0
	.area	_CODE
	.globl	.gchar, .gint, .pchar, .pint, .sxt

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

; HL = the word at HL.
.gint:
	ld	a,(hl+)
	ld	h,(hl)
	ld	l,a
	ret

; The byte L to the address DE; HL is kept.
.pchar:
	ld	a,l
	ld	(de),a
	ret

; The word HL to the address DE; HL is kept.
.pint:
	ld	a,l
	ld	(de),a
	inc	de
	ld	a,h
	ld	(de),a
	ret
