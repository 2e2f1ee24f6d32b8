; Arithmetic for compiled code: DE is the left operand, HL the right one, HL the result.
; A, BC, DE and the flags may change.

	.module	arith
	.area	_CODE
	.globl	.sub, .mul, .div, .udiv, .neg, .com
	.globl	.or, .and, .xor, .asr, .asl, .lsr

; HL = DE - HL
.sub:
	ld	a,e
	sub	l
	ld	l,a
	ld	a,d
	sbc	a,h
	ld	h,a
	ret

; HL = 0 - HL
.neg:
	xor	a
	sub	l
	ld	l,a
	sbc	a,a
	sub	h
	ld	h,a
	ret

; HL = ~HL
.com:
	ld	a,l
	cpl
	ld	l,a
	ld	a,h
	cpl
	ld	h,a
	ret

.or:
	ld	a,l
	or	e
	ld	l,a
	ld	a,h
	or	d
	ld	h,a
	ret

.and:
	ld	a,l
	and	e
	ld	l,a
	ld	a,h
	and	d
	ld	h,a
	ret

.xor:
	ld	a,l
	xor	e
	ld	l,a
	ld	a,h
	xor	d
	ld	h,a
	ret

; HL = low 16 bits of DE * HL. The loop runs once per significant bit of the multiplier,
; so the operand with the smaller high byte is taken as the multiplier.
.mul:
	ld	a,h
	cp	d
	jr	c,.mul_go
	push	hl
	ld	h,d
	ld	l,e
	pop	de
.mul_go:
	ld	b,h
	ld	c,l
	ld	hl,#0
	ld	a,b
	or	a
	jr	nz,.mul_loop
.mul_byte:				; a multiplier below 256: shift C alone
	srl	c			; Z: no bits left (ADD HL,DE keeps Z)
	jr	nc,.mul_byte_skip
	add	hl,de
.mul_byte_skip:
	ret	z
	sla	e
	rl	d
	jr	.mul_byte
.mul_loop:
	srl	b
	rr	c
	jr	nc,.mul_skip
	add	hl,de
.mul_skip:
	ld	a,b
	or	c
	ret	z
	sla	e
	rl	d
	jr	.mul_loop

; HL = DE / HL, DE = DE % HL, signed. The quotient is truncated toward zero and the
; remainder has the sign of the dividend, as in C. Dividing by 0 gives the quotient 0 and
; leaves the dividend as the remainder. The magnitudes are divided by .udiv.
.div:
	ld	a,h
	or	l
	ret	z
	ld	a,d
	ld	b,a			; B bit 7: sign of the remainder
	xor	h
	ld	c,a			; C bit 7: sign of the quotient
	push	bc
	bit	7,h			; HL = |divisor|
	jr	z,.div_dpos
	xor	a
	sub	l
	ld	l,a
	sbc	a,a
	sub	h
	ld	h,a
.div_dpos:
	bit	7,d			; DE = |dividend|
	jr	z,.div_npos
	xor	a
	sub	e
	ld	e,a
	sbc	a,a
	sub	d
	ld	d,a
.div_npos:
	call	.udiv
	pop	bc
	bit	7,c
	jr	z,.div_qpos
	xor	a
	sub	l
	ld	l,a
	sbc	a,a
	sub	h
	ld	h,a
.div_qpos:
	bit	7,b
	ret	z
	xor	a
	sub	e
	ld	e,a
	sbc	a,a
	sub	d
	ld	d,a
	ret

; HL = DE / HL, DE = DE % HL, unsigned. Dividing by 0 gives the quotient 0 and leaves the
; dividend as the remainder, as .div does.
.udiv:
	ld	a,h
	or	l
	ret	z
	ld	b,d
	ld	c,e			; BC = dividend
	xor	a
	sub	l
	ld	e,a
	sbc	a,a
	sub	h
	ld	d,a			; DE = -divisor
	ld	hl,#0			; HL = running remainder
	ld	a,b
	or	a
	jr	z,.udiv_low		; high byte 0: its eight steps would change nothing
	push	bc
	ld	c,b
	call	.udiv_byte
	ld	a,c
	pop	bc
	ld	b,a			; B = high byte of the quotient
.udiv_low:
	push	bc
	call	.udiv_byte
	pop	af			; A = high byte of the quotient
	ld	d,h
	ld	e,l			; DE = remainder
	ld	h,a
	ld	l,c			; HL = quotient
	ret

; Eight steps of shift and subtract: C is the dividend byte in and the quotient byte out,
; HL the remainder, DE the negated divisor. After k steps of the 16 the remainder is below
; 2^k, so shifting it never carries out of HL.
.udiv_byte:
	ld	b,#8
.udiv_step:
	sla	c
	rl	l
	rl	h
	ld	a,l
	add	a,e
	ld	a,h
	adc	a,d			; carry: remainder >= divisor
	jr	nc,.udiv_next
	add	hl,de
	inc	c
.udiv_next:
	dec	b
	jr	nz,.udiv_step
	ret

; HL = DE << HL; a count of 16 or more (or negative) gives 0.
.asl:
	ld	a,h
	or	a
	jr	nz,.shift_zero
	ld	a,l
	cp	#16
	jr	nc,.shift_zero
	ld	h,d
	ld	l,e
	or	a
	ret	z
	cp	#8
	jr	c,.asl_loop
	ld	h,l
	ld	l,#0
	sub	#8
	ret	z
.asl_loop:
	add	hl,hl
	dec	a
	jr	nz,.asl_loop
	ret
.shift_zero:
	ld	hl,#0
	ret

; HL = DE >> HL with the sign copied in; a count of 16 or more (or negative) gives 0, or -1
; for a negative DE.
.asr:
	ld	a,h
	or	a
	jr	nz,.asr_fill
	ld	a,l
	cp	#16
	jr	nc,.asr_fill
	ld	h,d
	ld	l,e
	or	a
	ret	z
	ld	b,a
	cp	#8
	jr	c,.asr_loop
	ld	a,h
	ld	l,a
	add	a,a
	sbc	a,a
	ld	h,a
	ld	a,b
	sub	#8
	ret	z
	ld	b,a
.asr_loop:
	sra	h
	rr	l
	dec	b
	jr	nz,.asr_loop
	ret
.asr_fill:
	ld	a,d
	add	a,a
	sbc	a,a
	ld	h,a
	ld	l,a
	ret

; HL = DE >> HL with zeros shifted in; a count of 16 or more (or negative) gives 0.
.lsr:
	ld	a,h
	or	a
	jr	nz,.shift_zero
	ld	a,l
	cp	#16
	jr	nc,.shift_zero
	ld	h,d
	ld	l,e
	or	a
	ret	z
	cp	#8
	jr	c,.lsr_loop
	ld	l,h
	ld	h,#0
	sub	#8
	ret	z
.lsr_loop:
	srl	h
	rr	l
	dec	a
	jr	nz,.lsr_loop
	ret
