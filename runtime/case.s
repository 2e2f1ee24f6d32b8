; Switch dispatch, entered by a jump with the switch value in HL and the table address on
; top of the stack. The table is a list of word pairs (value, label); the pair whose label
; word is 0 ends it and holds the default label in its first word.

	.module	case
	.area	_HOME		; a home module: the linker keeps it in bank 0
	.area	_CODE
	.globl	.case

.case:
	ld	b,h
	ld	c,l			; BC = switch value
	pop	hl			; HL walks the table
.case_pair:
	ld	a,(hl+)
	ld	e,a
	ld	a,(hl+)
	ld	d,a			; DE = value of the pair
	ld	a,(hl+)
	or	(hl)			; end of the table?
	jr	z,.case_default
	ld	a,e
	cp	c
	jr	nz,.case_skip
	ld	a,d
	cp	b
	jr	z,.case_found
.case_skip:
	inc	hl
	jr	.case_pair
.case_found:
	ld	a,(hl-)
	ld	l,(hl)
	ld	h,a
	jp	(hl)
.case_default:
	ld	h,d
	ld	l,e
	jp	(hl)
