; The bubble sort of sort.c written by hand: a pointer walks the array; a signed comparison
; compares the high bytes with their sign bits flipped, then the low bytes if those are equal.
	.module	sort
	.globl	_main, _display_off

	.area	_BSS
data:	.ds	200

	.area	_CODE
_main:
	call	_display_off
	xor	a
main_round:
	push	af
	ld	e,a
	ld	d,#0
	call	fill
	call	sort
	pop	af
	inc	a
	cp	#4
	jr	c,main_round
	ld	hl,#data		; the sum of data[i] ^ i, or 1 when out of order
	ld	bc,#0			; BC = the sum
	xor	a			; A = i
sum_next:
	push	af
	ld	a,(hl+)
	ld	e,a
	ld	a,(hl+)
	xor	#0x80
	ld	d,a			; DE = data[i], its sign bit flipped
	inc	hl
	ld	a,(hl-)			; HL -> data[i + 1]
	xor	#0x80
	cp	d
	jr	nz,sum_decided
	ld	a,(hl)
	cp	e
sum_decided:
	jr	c,unordered
	pop	af
	push	af
	xor	e
	add	a,c
	ld	c,a
	ld	a,d
	adc	a,b
	xor	#0x80			; the sign bit back
	ld	b,a
	pop	af
	inc	a
	cp	#99
	jr	c,sum_next
	ld	h,b
	ld	l,c
	ret
unordered:
	pop	af
	ld	hl,#1
	ret

; data[i] = DE += 20011, for i from 0 to 99.
fill:
	ld	hl,#data
	ld	c,#100
fill_next:
	ld	a,e
	add	a,#0x2B			; 20011 = 0x4E2B
	ld	e,a
	ld	(hl+),a
	ld	a,d
	adc	a,#0x4E
	ld	d,a
	ld	(hl+),a
	dec	c
	jr	nz,fill_next
	ret

; Passes of i = 99 down to 1 pairs each; a pair out of order is swapped.
sort:
	ld	a,#99
sort_pass:
	push	af
	ld	b,a
	ld	hl,#data
sort_pair:
	ld	a,(hl+)
	ld	e,a
	ld	a,(hl+)
	ld	d,a			; DE = data[j]
	xor	#0x80
	ld	c,a
	inc	hl
	ld	a,(hl-)			; HL -> data[j + 1]
	xor	#0x80
	cp	c
	jr	nz,decided
	ld	a,(hl)
	cp	e
decided:
	jr	nc,in_order		; data[j + 1] >= data[j]
	ld	a,(hl)
	ld	(hl),e
	inc	hl
	ld	c,(hl)
	ld	(hl),d
	dec	hl
	dec	hl
	ld	(hl),c
	dec	hl
	ld	(hl+),a
	inc	hl
in_order:
	dec	b
	jr	nz,sort_pair
	pop	af
	dec	a
	jr	nz,sort_pass
	ret
