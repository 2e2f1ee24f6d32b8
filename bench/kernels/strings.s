; The string copy and compare of strings.c written by hand, the two functions kept.
	.module	strings
	.globl	_main, _display_off

	.area	_BSS
copy_buffer:	.ds	64
same:	.ds	2

	.area	_DATA
text:	.asciz	"The quick brown fox jumps over the lazy dog"

	.area	_CODE
_main:
	call	_display_off
	xor	a
	ld	(same),a
	ld	(same+1),a
	ld	bc,#0			; BC = round
round:
	ld	hl,#copy_buffer
	ld	de,#text
	call	copy
	ld	hl,#copy_buffer
	ld	de,#text
	call	compare
	ld	a,h
	or	l
	call	z,count_same
	ld	a,c
	and	#31
	ld	e,a
	ld	d,#0
	ld	hl,#copy_buffer
	add	hl,de
	ld	(hl),#0x23		; '#'
	ld	hl,#copy_buffer
	ld	de,#text
	call	compare
	ld	a,h
	or	l
	call	nz,count_same
	inc	bc
	ld	a,c
	cp	#0xF4			; 500 = 0x1F4
	jr	nz,round
	ld	a,b
	cp	#0x01
	jr	nz,round
	ld	a,(same)
	ld	l,a
	ld	a,(same+1)
	ld	h,a
	ret

count_same:
	ld	hl,#same
	inc	(hl)
	ret	nz
	inc	hl
	inc	(hl)
	ret

; Copies the string at DE to HL, its 0 included.
copy:
	ld	a,(de)
	ld	(hl+),a
	inc	de
	or	a
	jr	nz,copy
	ret

; HL = *a - *b at the first place the strings at HL (a) and DE (b) differ, 0 if they do not.
compare:
	ld	a,(de)
	cp	(hl)
	jr	nz,differ
	or	a
	jr	z,equal
	inc	hl
	inc	de
	jr	compare
equal:
	ld	h,a
	ld	l,a
	ret
differ:
	ld	a,(hl)			; both characters widened with their sign
	ld	l,a
	add	a,a
	sbc	a,a
	ld	h,a
	ld	a,(de)
	ld	e,a
	add	a,a
	sbc	a,a
	ld	d,a
	ld	a,l
	sub	e
	ld	l,a
	ld	a,h
	sbc	a,d
	ld	h,a
	ret
