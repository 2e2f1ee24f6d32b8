; The byte fill of fill.c written by hand: the count split into a byte for each loop.
	.module	fill
	.globl	_main, _display_off

	.area	_BSS
buffer:	.ds	1024

	.area	_CODE
_main:
	call	_display_off
	xor	a			; A = round
main_round:
	ld	hl,#buffer
	ld	bc,#1024
	call	fill
	inc	a
	cp	#60
	jr	c,main_round
	ld	bc,#buffer		; the sum of every 64th byte, widened with its sign
	ld	hl,#60			; HL = the sum, from round
	ld	a,#16
sum_next:
	push	af
	ld	a,(bc)
	ld	e,a
	add	a,a
	sbc	a,a
	ld	d,a
	add	hl,de
	ld	a,c
	add	a,#64
	ld	c,a
	ld	a,b
	adc	a,#0
	ld	b,a
	pop	af
	dec	a
	jr	nz,sum_next
	ret

; Writes A to BC bytes from HL, none when BC is 0 or negative; keeps A.
fill:
	bit	7,b
	ret	nz
	ld	e,a
	ld	a,b
	or	c
	ret	z
	ld	a,e
	inc	b			; C bytes, then B - 1 times 256
	dec	c
	inc	c
	jr	z,fill_page
fill_byte:
	ld	(hl+),a
	dec	c
	jr	nz,fill_byte
fill_page:
	dec	b
	jr	nz,fill_byte
	ret
