; Unsigned division of longs for compiled code; its .l_divide divides for ldiv too.

	.module	ludiv
	.area	_HOME		; a home module: the linker keeps it in bank 0
	.area	_CODE
	.globl	.ludiv, .lumod, .l_divide, .lminus, .l_drop

; Dividing by 0 gives the quotient 0 and leaves the dividend as the remainder, as the 16-bit
; routines do.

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
