; Multiplication of longs for compiled code, by .mul.

	.module	lmul
	.area	_HOME		; a home module: the linker keeps it in bank 0
	.area	_CODE
	.globl	.lmul, .mul, .l_drop

; DE:HL = the low 32 bits of left * DE:HL, the same for signed and unsigned operands. Of the
; four products of the halves, the low halves' one is taken whole, the two cross ones only
; for their low words (added to the high word), and the high halves' one not at all. Cross
; products of a zero high word are left out: longs that hold small numbers cost one product.
.lmul:
	push	hl			; bL: the frame is bL, return, aL, aH
	ld	b,d
	ld	c,e			; BC = bH
	lda	hl,6(sp)
	ld	a,(hl+)
	ld	d,(hl)
	ld	e,a			; DE = aH
	ld	hl,#0			; HL = the sum of the cross products
	ld	a,d
	or	e
	jr	z,.lmul_no_ah
	push	bc
	lda	hl,2(sp)
	ld	a,(hl+)
	ld	h,(hl)
	ld	l,a
	call	.mul			; aH * bL
	pop	bc
.lmul_no_ah:
	ld	a,b
	or	c
	jr	z,.lmul_no_bh
	push	hl
	lda	hl,6(sp)
	ld	a,(hl+)
	ld	h,(hl)
	ld	l,a
	ld	d,b
	ld	e,c
	call	.mul			; aL * bH
	pop	de
	add	hl,de
.lmul_no_bh:
	pop	de			; DE = bL
	push	hl
	lda	hl,4(sp)
	ld	a,(hl+)
	ld	h,(hl)
	ld	l,a			; HL = aL
	call	.l_mul16
	pop	bc
	ld	a,e
	add	a,c
	ld	e,a
	ld	a,d
	adc	a,b
	ld	d,a
	jp	.l_drop

; DE:HL = HL * DE, unsigned, in two products of a byte by DE. The operand with the smaller
; high byte is taken as the multiplier. Changes A and BC.
.l_mul16:
	ld	a,d
	cp	h
	jr	nc,.l_mul16_go
	push	hl
	ld	h,d
	ld	l,e
	pop	de
.l_mul16_go:
	ld	a,h
	push	af			; the multiplier's high byte
	ld	a,l
	call	.l_mul8			; C:HL = DE * its low byte
	pop	af
	push	bc
	push	hl
	call	.l_mul8			; C:HL = DE * its high byte, to be added 8 bits higher
	pop	de			; the low product's bits 0-15
	ld	a,l
	add	a,d
	ld	d,a			; bits 8-15
	ld	a,h
	pop	hl			; L = the low product's bits 16-23
	adc	a,l
	ld	l,a			; bits 16-23
	ld	a,c
	adc	a,#0			; bits 24-31
	ld	h,d
	ld	d,a
	ld	a,e
	ld	e,l
	ld	l,a
	ret

; C:HL = DE * A, unsigned. Keeps DE; changes A and B.
.l_mul8:
	ld	hl,#0
	ld	c,l
	or	a
	ret	z
	ld	b,#8
.l_mul8_lead:				; leading zero bits add nothing to a product still 0
	dec	b
	add	a,a
	jr	nc,.l_mul8_lead
	ld	h,d
	ld	l,e			; the first bit set: the product is DE
	inc	b
	jr	.l_mul8_next
.l_mul8_bit:
	add	hl,hl
	rl	c
	add	a,a
	jr	nc,.l_mul8_next
	add	hl,de
	jr	nc,.l_mul8_next
	inc	c
.l_mul8_next:
	dec	b
	jr	nz,.l_mul8_bit
	ret
