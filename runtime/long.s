; 32-bit arithmetic for compiled code. A long lives in DE:HL, DE the high word. The left
; operand of a binary routine is pushed before the call, high word first, so it lies above the
; return address as it lies in memory: low byte at 2(SP). The right one is in DE:HL. The
; routine removes the left operand and leaves the result in DE:HL (an int 0 or 1 in HL for
; the relations). A, BC, the flags and DE (where it is not part of the result) may change.

	.module	long
	.area	_HOME		; a home module: the linker keeps it in bank 0
	.area	_CODE
	.globl	.ladd, .lsub, .lmul, .ldiv, .lmod, .ludiv, .lumod
	.globl	.land, .lor, .lxor, .lasl, .lasr, .llsr
	.globl	.lminus, .lcom, .llneg, .lbool, .linc, .ldec
	.globl	.leq, .lne, .llt, .lle, .lgt, .lge, .lult, .lule, .lugt, .luge
	.globl	.lget, .lput, .lsxt, .lzxt
	.globl	.mul

.ladd:
	ld	b,h
	ld	c,l
	lda	hl,2(sp)
	ld	a,(hl+)
	add	a,c
	ld	c,a
	ld	a,(hl+)
	adc	a,b
	ld	b,a
	ld	a,(hl+)
	adc	a,e
	ld	e,a
	ld	a,(hl)
	adc	a,d
	ld	d,a
	jr	.l_drop_bc

.lsub:
	ld	b,h
	ld	c,l
	lda	hl,2(sp)
	ld	a,(hl+)
	sub	c
	ld	c,a
	ld	a,(hl+)
	sbc	a,b
	ld	b,a
	ld	a,(hl+)
	sbc	a,e
	ld	e,a
	ld	a,(hl)
	sbc	a,d
	ld	d,a
	jr	.l_drop_bc

.land:
	ld	b,h
	ld	c,l
	lda	hl,2(sp)
	ld	a,(hl+)
	and	c
	ld	c,a
	ld	a,(hl+)
	and	b
	ld	b,a
	ld	a,(hl+)
	and	e
	ld	e,a
	ld	a,(hl)
	and	d
	ld	d,a
	jr	.l_drop_bc

.lor:
	ld	b,h
	ld	c,l
	lda	hl,2(sp)
	ld	a,(hl+)
	or	c
	ld	c,a
	ld	a,(hl+)
	or	b
	ld	b,a
	ld	a,(hl+)
	or	e
	ld	e,a
	ld	a,(hl)
	or	d
	ld	d,a
	jr	.l_drop_bc

.lxor:
	ld	b,h
	ld	c,l
	lda	hl,2(sp)
	ld	a,(hl+)
	xor	c
	ld	c,a
	ld	a,(hl+)
	xor	b
	ld	b,a
	ld	a,(hl+)
	xor	e
	ld	e,a
	ld	a,(hl)
	xor	d
	ld	d,a
; The result DE:BC to DE:HL, the left operand removed.
.l_drop_bc:
	pop	hl
	add	sp,#4
	push	hl
	ld	h,b
	ld	l,c
	ret

; The left operand removed; DE:HL is the result.
.l_drop:
	pop	bc
	add	sp,#4
	push	bc
	ret

; Relations: HL = 1 when the relation of the left operand to DE:HL holds, else 0.

.leq:
	call	.l_same
	ld	hl,#0
	jr	nz,.l_drop
	inc	l
	jr	.l_drop

.lne:
	call	.l_same
	ld	hl,#0
	jr	z,.l_drop
	inc	l
	jr	.l_drop

; Z when the left operand (at 4(SP) here) equals DE:HL.
.l_same:
	ld	b,h
	ld	c,l
	lda	hl,4(sp)
	ld	a,(hl+)
	xor	c
	ld	c,a
	ld	a,(hl+)
	xor	b
	or	c
	ld	c,a
	ld	a,(hl+)
	xor	e
	or	c
	ld	c,a
	ld	a,(hl)
	xor	d
	or	c
	ret

; Signed relations: with the sign bits of both operands turned over, they compare as
; unsigned ones. The left operand is the caller's copy, removed afterwards anyway.
.llt:
	ld	b,h
	ld	c,l
	call	.l_signs
	jr	.lult_bc
.lge:
	ld	b,h
	ld	c,l
	call	.l_signs
	jr	.luge_bc
.lgt:
	ld	b,h
	ld	c,l
	call	.l_signs
	jr	.lugt_bc
.lle:
	ld	b,h
	ld	c,l
	call	.l_signs
	jr	.lule_bc

.l_signs:
	lda	hl,7(sp)
	ld	a,(hl)
	xor	#0x80
	ld	(hl),a
	ld	a,d
	xor	#0x80
	ld	d,a
	ret

; left < right: the borrow of left - right
.lult:
	ld	b,h
	ld	c,l
.lult_bc:
	call	.l_below
	ld	hl,#0
	rl	l
	jr	.l_drop

; left >= right: no borrow of left - right
.luge:
	ld	b,h
	ld	c,l
.luge_bc:
	call	.l_below
	ccf
	ld	hl,#0
	rl	l
	jr	.l_drop

; left > right: the borrow of right - left
.lugt:
	ld	b,h
	ld	c,l
.lugt_bc:
	call	.l_above
	ld	hl,#0
	rl	l
	jr	.l_drop

; left <= right: no borrow of right - left
.lule:
	ld	b,h
	ld	c,l
.lule_bc:
	call	.l_above
	ccf
	ld	hl,#0
	rl	l
	jp	.l_drop

; Carry when the left operand (at 4(SP) here) is below DE:BC, unsigned.
.l_below:
	lda	hl,4(sp)
	ld	a,(hl+)
	sub	c
	ld	a,(hl+)
	sbc	a,b
	ld	a,(hl+)
	sbc	a,e
	ld	a,(hl)
	sbc	a,d
	ret

; Carry when DE:BC is below the left operand (at 4(SP) here), unsigned.
.l_above:
	lda	hl,4(sp)
	ld	a,c
	sub	(hl)
	inc	hl
	ld	a,b
	sbc	a,(hl)
	inc	hl
	ld	a,e
	sbc	a,(hl)
	inc	hl
	ld	a,d
	sbc	a,(hl)
	ret

; DE:HL = -DE:HL. Changes A only, so the signed division keeps its signs in BC across it.
.lminus:
	xor	a
	sub	l
	ld	l,a
	ld	a,#0
	sbc	a,h
	ld	h,a
	ld	a,#0
	sbc	a,e
	ld	e,a
	ld	a,#0
	sbc	a,d
	ld	d,a
	ret

; DE:HL = ~DE:HL
.lcom:
	ld	a,l
	cpl
	ld	l,a
	ld	a,h
	cpl
	ld	h,a
	ld	a,e
	cpl
	ld	e,a
	ld	a,d
	cpl
	ld	d,a
	ret

; DE:HL = DE:HL + 1
.linc:
	inc	hl
	ld	a,h
	or	l
	ret	nz
	inc	de
	ret

; DE:HL = DE:HL - 1
.ldec:
	ld	a,h
	or	l
	dec	hl
	ret	nz
	dec	de
	ret

; HL = 1 when DE:HL = 0, else 0; DE is kept.
.llneg:
	ld	a,h
	or	l
	or	d
	or	e
	ld	hl,#0
	ret	nz
	inc	l
	ret

; HL = 1 when DE:HL is not 0, else 0; DE is kept.
.lbool:
	ld	a,h
	or	l
	or	d
	or	e
	ld	hl,#0
	ret	z
	inc	l
	ret

; DE:HL = the long at the address HL.
.lget:
	ld	a,(hl+)
	ld	c,a
	ld	a,(hl+)
	ld	b,a
	ld	a,(hl+)
	ld	e,a
	ld	d,(hl)
	ld	h,b
	ld	l,c
	ret

; The long DE:HL to the address pushed before the call, which is removed; DE:HL is kept.
.lput:
	ld	b,h
	ld	c,l
	lda	hl,2(sp)
	ld	a,(hl+)
	ld	h,(hl)
	ld	l,a
	ld	a,c
	ld	(hl+),a
	ld	a,b
	ld	(hl+),a
	ld	a,e
	ld	(hl+),a
	ld	(hl),d
	pop	hl
	pop	af
	push	hl
	ld	h,b
	ld	l,c
	ret

; DE:HL = HL, sign-extended.
.lsxt:
	ld	a,h
	add	a,a
	sbc	a,a
	ld	d,a
	ld	e,a
	ret

; DE:HL = HL, zero-extended.
.lzxt:
	ld	de,#0
	ret

; Shifts: DE:HL = the left operand shifted by the count in HL (DE is not read). A count of
; 32 or more (HL taken unsigned, so also a negative one) gives 0, or all sign bits for .lasr.

.lasl:
	ld	a,h
	or	a
	ld	a,l
	jr	z,.lasl_count
	ld	a,#255
.lasl_count:
	pop	bc
	pop	hl
	pop	de
	push	bc
	cp	#32
	jr	nc,.l_zero
	ld	b,a
	cp	#16
	jr	c,.lasl_bytes
	ld	d,h
	ld	e,l
	ld	hl,#0
	sub	#16
	ld	b,a
.lasl_bytes:
	cp	#8
	jr	c,.lasl_bits
	ld	d,e
	ld	e,h
	ld	h,l
	ld	l,#0
	sub	#8
	ld	b,a
.lasl_bits:
	or	a
	ret	z
.lasl_bit:
	add	hl,hl
	rl	e
	rl	d
	dec	b
	jr	nz,.lasl_bit
	ret

.l_zero:
	ld	hl,#0
	ld	d,h
	ld	e,l
	ret

.llsr:
	ld	a,h
	or	a
	ld	a,l
	jr	z,.llsr_count
	ld	a,#255
.llsr_count:
	pop	bc
	pop	hl
	pop	de
	push	bc
	cp	#32
	jr	nc,.l_zero
	ld	b,a
	cp	#16
	jr	c,.llsr_bytes
	ld	h,d
	ld	l,e
	ld	de,#0
	sub	#16
	ld	b,a
.llsr_bytes:
	cp	#8
	jr	c,.llsr_bits
	ld	l,h
	ld	h,e
	ld	e,d
	ld	d,#0
	sub	#8
	ld	b,a
.llsr_bits:
	or	a
	ret	z
.llsr_bit:
	srl	d
	rr	e
	rr	h
	rr	l
	dec	b
	jr	nz,.llsr_bit
	ret

.lasr:
	ld	a,h
	or	a
	ld	a,l
	jr	z,.lasr_count
	ld	a,#255
.lasr_count:
	pop	bc
	pop	hl
	pop	de
	push	bc
	cp	#32
	jr	nc,.lasr_fill
	ld	b,a
	cp	#16
	jr	c,.lasr_bytes
	ld	h,d
	ld	l,e
	ld	a,d
	add	a,a
	sbc	a,a
	ld	d,a
	ld	e,a
	ld	a,b
	sub	#16
	ld	b,a
.lasr_bytes:
	cp	#8
	jr	c,.lasr_bits
	ld	l,h
	ld	h,e
	ld	e,d
	ld	a,d
	add	a,a
	sbc	a,a
	ld	d,a
	ld	a,b
	sub	#8
	ld	b,a
.lasr_bits:
	or	a
	ret	z
.lasr_bit:
	sra	d
	rr	e
	rr	h
	rr	l
	dec	b
	jr	nz,.lasr_bit
	ret
.lasr_fill:
	ld	a,d
	add	a,a
	sbc	a,a
	ld	d,a
	ld	e,a
	ld	h,a
	ld	l,a
	ret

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

; Division: the quotient is truncated toward zero and the remainder has the sign of the
; dividend (the left operand), as in C. Dividing by 0 gives the quotient 0 and leaves the
; dividend as the remainder, as the 16-bit routines do; the most negative long divided by -1
; gives itself, with the remainder 0.

; DE:HL = left / DE:HL, unsigned
.ludiv:
	push	af			; the word that .l_divide expects between it and the operand
	call	.l_divide
	pop	af
	pop	bc
	pop	hl
	pop	de
	push	bc
	ret

; DE:HL = left % DE:HL, unsigned
.lumod:
	push	af
	call	.l_divide
	pop	af
	jp	.l_drop

; DE:HL = left / DE:HL, signed
.ldiv:
	call	.l_magnitudes
	push	bc
	call	.l_divide
	pop	bc
	ld	a,b			; bit 7: the quotient is negative
	pop	bc
	pop	hl
	pop	de
	push	bc
	rla
	ret	nc
	jp	.lminus

; DE:HL = left % DE:HL, signed
.lmod:
	call	.l_magnitudes
	push	bc
	call	.l_divide
	pop	bc
	ld	a,c			; bit 7: the remainder is negative
	pop	bc
	add	sp,#4
	push	bc
	rla
	ret	nc
	jp	.lminus

; The operands of a signed division made their magnitudes: the dividend (at 4(SP) here) in
; place, DE:HL. B bit 7 tells that the quotient is negative, C bit 7 the remainder.
.l_magnitudes:
	push	hl
	lda	hl,9(sp)
	ld	a,(hl)
	ld	c,a
	xor	d
	ld	b,a
	bit	7,c
	jr	z,.l_mag_divisor
	lda	hl,6(sp)
	xor	a
	sub	(hl)
	ld	(hl+),a
	ld	a,#0
	sbc	a,(hl)
	ld	(hl+),a
	ld	a,#0
	sbc	a,(hl)
	ld	(hl+),a
	ld	a,#0
	sbc	a,(hl)
	ld	(hl),a
.l_mag_divisor:
	pop	hl
	bit	7,d
	ret	z
	jp	.lminus

; Unsigned division of the dividend at 6(SP) here (a word lies between the return address
; and it) by DE:HL: the quotient replaces the dividend, DE:HL = the remainder.
.l_divide:
	ld	a,d
	or	e
	jr	z,.l_div_word
	; A divisor of 17 bits or more: the quotient fits in 16 bits, and the first 16 steps of
	; shift and subtract would only bring the dividend's high word into the remainder.
	call	.lminus
	push	de
	push	hl			; the negated divisor at 2(SP) once the count is pushed
	lda	hl,12(sp)
	ld	e,(hl)
	xor	a
	ld	(hl+),a
	ld	d,(hl)
	ld	(hl),a			; the quotient's high word is 0
	ld	b,a
	ld	c,a			; BCDE = remainder = the dividend's high word
	ld	hl,#16
	push	hl			; the steps left, at 0(SP); the dividend's low word at 12(SP)
.l_div_step:
	lda	hl,12(sp)		; quotient bits enter the low word as dividend bits leave it
	sla	(hl)
	inc	hl
	rl	(hl)
	rl	e
	rl	d
	rl	c
	rl	b			; no carry out: before the shift the remainder is at most
	lda	hl,2(sp)		; the dividend moved right one place or more, below 2^31
	ld	a,e
	add	a,(hl)
	inc	hl
	ld	a,d
	adc	a,(hl)
	inc	hl
	ld	a,c
	adc	a,(hl)
	inc	hl
	ld	a,b
	adc	a,(hl)
	jr	nc,.l_div_next		; carry: remainder >= divisor
	lda	hl,2(sp)
	ld	a,e
	add	a,(hl)
	ld	e,a
	inc	hl
	ld	a,d
	adc	a,(hl)
	ld	d,a
	inc	hl
	ld	a,c
	adc	a,(hl)
	ld	c,a
	inc	hl
	ld	a,b
	adc	a,(hl)
	ld	b,a
	lda	hl,12(sp)
	inc	(hl)
.l_div_next:
	lda	hl,0(sp)
	dec	(hl)
	jr	nz,.l_div_step
	add	sp,#6
	ld	h,d
	ld	l,e
	ld	d,b
	ld	e,c
	ret

.l_div_word:				; a divisor of 16 bits: the remainder fits in HL
	ld	a,h
	or	l
	jr	z,.l_div_zero
	ld	a,h
	or	a
	jr	nz,.l_div_wide
	ld	a,l
	cp	#129
	jr	c,.l_div_small
.l_div_wide:
	ld	b,h			; the divisor's high byte
	xor	a
	sub	l
	ld	e,a
	sbc	a,a
	sub	h
	ld	d,a			; DE = -divisor
	lda	hl,9(sp)
	ld	c,(hl)			; the dividend's top byte
	ld	a,b
	or	a
	ld	hl,#0
	jr	z,.l_div_top
	ld	l,c			; a divisor of 256 or more: the top byte's steps would only
	ld	c,h			; bring it into the remainder, with a quotient byte of 0
	jr	.l_div_rest
.l_div_top:
	call	.l_div_byte
.l_div_rest:				; the dividend's bytes at 8(SP) to 11(SP) under the remainder
	push	hl
	lda	hl,11(sp)
	ld	(hl),c
	dec	hl
	ld	c,(hl)
	pop	hl
	call	.l_div_byte
	push	hl
	lda	hl,10(sp)
	ld	(hl),c
	dec	hl
	ld	c,(hl)
	pop	hl
	call	.l_div_byte
	push	hl
	lda	hl,9(sp)
	ld	(hl),c
	dec	hl
	ld	c,(hl)
	pop	hl
	call	.l_div_byte
	push	hl
	lda	hl,8(sp)
	ld	(hl),c
	pop	hl
	ld	de,#0
	ret

.l_div_small:				; a divisor up to 128: the remainder fits in A, doubled too
	ld	d,a
	lda	hl,9(sp)		; the dividend's top byte
	xor	a
	ld	e,#4
.l_div_small_byte:
	ld	c,(hl)
	ld	b,a
	or	c
	ld	a,b
	jr	z,.l_div_small_skip	; a zero byte into a zero remainder gives a zero byte
	ld	b,#8
.l_div_small_bit:
	sla	c
	rla
	cp	d
	jr	c,.l_div_small_next
	sub	d
	inc	c
.l_div_small_next:
	dec	b
	jr	nz,.l_div_small_bit
	ld	(hl),c
.l_div_small_skip:
	dec	hl
	dec	e
	jr	nz,.l_div_small_byte
	ld	l,a
	ld	h,#0
	ld	d,h
	ld	e,h
	ret

.l_div_zero:				; A = 0
	lda	hl,6(sp)
	ld	c,(hl)
	ld	(hl+),a
	ld	b,(hl)
	ld	(hl+),a
	ld	e,(hl)
	ld	(hl+),a
	ld	d,(hl)
	ld	(hl),a
	ld	h,b
	ld	l,c
	ret

; Eight steps of shift and subtract: C is the dividend byte in and the quotient byte out, HL
; the remainder (below the divisor), DE the negated divisor. Changes A and B.
.l_div_byte:
	ld	a,c
	or	h
	or	l
	ret	z			; a zero byte into a zero remainder gives a zero byte
	ld	b,#8
.l_div_bit:
	sla	c
	rl	l
	rl	h
	jr	c,.l_div_bit_take	; 17 bits: certainly not below the divisor
	ld	a,l
	add	a,e
	ld	a,h
	adc	a,d
	jr	nc,.l_div_bit_next
.l_div_bit_take:
	add	hl,de
	inc	c
.l_div_bit_next:
	dec	b
	jr	nz,.l_div_bit
	ret
