; Arithmetic for compiled code: DE is the left operand, HL the right one, HL the result.
; A, BC, DE and the flags may change.

	.module	arith
	.area	_HOME		; a home module: the linker keeps it in bank 0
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

; HL = low 16 bits of DE * HL. A right operand below 256, as constants mostly are, is the
; multiplier as it stands; otherwise the operand of smaller magnitude is, and when it is
; negative both operands are negated, which keeps the product. Its bits are taken from the
; highest set one down, one unrolled step each: HL = 2 HL, plus DE when the bit is 1.
.mul_pick:
	ld	b,a			; B = high byte of |HL|, give or take one
	add	a,a
	sbc	a,a
	xor	b
	ld	b,a
	ld	a,d			; A = the same of DE
	add	a,a
	sbc	a,a
	xor	d
	cp	b
	jr	nc,.mul_sign
	ld	b,h
	ld	c,l
	ld	h,d
	ld	l,e
	ld	d,b
	ld	e,c
.mul_sign:
	bit	7,h
	jr	z,.mul_pos
	xor	a
	sub	l
	ld	l,a
	sbc	a,a
	sub	h
	ld	h,a
	xor	a
	sub	e
	ld	e,a
	sbc	a,a
	sub	d
	ld	d,a
.mul_pos:
	ld	a,h
	ld	c,l
	ld	hl,#0
	or	a
	jr	nz,.mul_word
	or	c
	ret	z
	jr	.mul_byte
.mul:
	ld	a,h
	or	a
	jr	nz,.mul_pick
	or	l
	ld	hl,#0
	ret	z
; HL = DE * A for a byte A other than 0, entered at the step of its highest nibble or pair
; of bits: HL is still 0 there, so that step's doubling is left out.
.mul_byte:
	cp	#16
	jr	nc,.mul_b8
	swap	a
	cp	#0x40
	jr	nc,.mul_b4
	add	a,a
	add	a,a
	jr	.mul_b2
.mul_b8:
	add	a,a
	jr	nc,.mul_b7
	add	hl,de
.mul_b7:
	add	hl,hl
	add	a,a
	jr	nc,.mul_b6
	add	hl,de
.mul_b6:
	add	hl,hl
	add	a,a
	jr	nc,.mul_b5
	add	hl,de
.mul_b5:
	add	hl,hl
	add	a,a
	jr	nc,.mul_b4x
	add	hl,de
.mul_b4x:
	add	hl,hl
.mul_b4:
	add	a,a
	jr	nc,.mul_b3
	add	hl,de
.mul_b3:
	add	hl,hl
	add	a,a
	jr	nc,.mul_b2x
	add	hl,de
.mul_b2x:
	add	hl,hl
.mul_b2:
	add	a,a
	jr	nc,.mul_b1
	add	hl,de
.mul_b1:
	add	hl,hl
	add	a,a
	ret	nc
	add	hl,de
	ret
; A multiplier of two bytes: its high byte as above, then eight full steps for C.
.mul_word:
	call	.mul_byte
	ld	a,c
	or	a
	jr	z,.mul_by256
	add	hl,hl
	add	a,a
	jr	nc,.mul_w7
	add	hl,de
.mul_w7:
	add	hl,hl
	add	a,a
	jr	nc,.mul_w6
	add	hl,de
.mul_w6:
	add	hl,hl
	add	a,a
	jr	nc,.mul_w5
	add	hl,de
.mul_w5:
	add	hl,hl
	add	a,a
	jr	nc,.mul_w4
	add	hl,de
.mul_w4:
	add	hl,hl
	add	a,a
	jr	nc,.mul_w3
	add	hl,de
.mul_w3:
	add	hl,hl
	add	a,a
	jr	nc,.mul_w2
	add	hl,de
.mul_w2:
	add	hl,hl
	add	a,a
	jr	nc,.mul_w1
	add	hl,de
.mul_w1:
	add	hl,hl
	add	a,a
	ret	nc
	add	hl,de
	ret
.mul_by256:
	ld	h,l
	ld	l,a
	ret

; HL = DE / HL, DE = DE % HL, signed. The quotient is truncated toward zero and the
; remainder has the sign of the dividend, as in C. Dividing by 0 gives the quotient 0 and
; leaves the dividend as the remainder. The magnitudes are divided by .udiv; the signs pick
; one of four ways back.
.div:
	bit	7,d
	jr	nz,.div_nneg
	bit	7,h
	jp	z,.udiv
	call	.div_neg_hl		; n >= 0, d < 0: the quotient changes sign
	call	.udiv
	jr	.div_neg_hl
.div_nneg:
	xor	a			; DE = |n|
	sub	e
	ld	e,a
	sbc	a,a
	sub	d
	ld	d,a
	bit	7,h
	jr	z,.div_dpos
	call	.div_neg_hl		; both negative: only the remainder changes sign
	call	.udiv
	jr	.div_neg_de
.div_dpos:
	call	.udiv			; n < 0, d > 0: both change sign
	call	.div_neg_hl
.div_neg_de:
	xor	a
	sub	e
	ld	e,a
	sbc	a,a
	sub	d
	ld	d,a
	ret
.div_neg_hl:
	xor	a
	sub	l
	ld	l,a
	sbc	a,a
	sub	h
	ld	h,a
	ret

; HL = DE / HL, DE = DE % HL, unsigned. Dividing by 0 gives the quotient 0 and leaves the
; dividend as the remainder, as .div does. A dividend below the divisor is its own remainder.
; Otherwise the quotient is found one bit a step without restoring: a step that leaves the
; remainder negative adds the divisor back at the next step instead of subtracting it, and
; the carry of each step is the quotient bit. Divisors up to 128 keep the remainder in A.
.udiv_less:
	ld	hl,#0
	ret
.udiv:
	ld	a,e
	sub	l
	ld	a,d
	sbc	a,h
	jr	c,.udiv_less
	ld	a,h
	or	a
	jp	nz,.udiv_wide
	or	l
	ret	z
	cp	#129
	jp	nc,.udiv_mid
	ld	b,a			; B = divisor, C = its negation
	cpl
	inc	a
	ld	c,a
	ld	a,d
	cp	b
	jr	c,.udiv_low		; the quotient fits in a byte
	ld	h,e
	ld	l,d
	xor	a
	call	.udiv_byte		; L = high byte of the quotient, E = remainder so far
	ld	a,h
	ld	h,l
	ld	l,a
	ld	a,e
	jr	.udiv_byte
.udiv_low:				; the remainder starts as the high byte
	ld	h,#0
	ld	l,e
; Eight steps for the byte L with the remainder A below the divisor B (C = -B): L = the
; quotient byte, DE = the remainder.
.udiv_byte:
	rl	l
	rla
	add	a,c
	jr	nc,.udiv_bn2
.udiv_bp2:
	rl	l
	rla
	add	a,c
	jr	nc,.udiv_bn3
.udiv_bp3:
	rl	l
	rla
	add	a,c
	jr	nc,.udiv_bn4
.udiv_bp4:
	rl	l
	rla
	add	a,c
	jr	nc,.udiv_bn5
.udiv_bp5:
	rl	l
	rla
	add	a,c
	jr	nc,.udiv_bn6
.udiv_bp6:
	rl	l
	rla
	add	a,c
	jr	nc,.udiv_bn7
.udiv_bp7:
	rl	l
	rla
	add	a,c
	jr	nc,.udiv_bn8
.udiv_bp8:
	rl	l
	rla
	add	a,c
	jr	nc,.udiv_bnend
.udiv_bpend:
	rl	l
	ld	e,a
	ld	d,#0
	ret
.udiv_bn2:
	rl	l
	rla
	add	a,b
	jr	c,.udiv_bp3
.udiv_bn3:
	rl	l
	rla
	add	a,b
	jr	c,.udiv_bp4
.udiv_bn4:
	rl	l
	rla
	add	a,b
	jr	c,.udiv_bp5
.udiv_bn5:
	rl	l
	rla
	add	a,b
	jr	c,.udiv_bp6
.udiv_bn6:
	rl	l
	rla
	add	a,b
	jr	c,.udiv_bp7
.udiv_bn7:
	rl	l
	rla
	add	a,b
	jr	c,.udiv_bp8
.udiv_bn8:
	rl	l
	rla
	add	a,b
	jr	c,.udiv_bpend
.udiv_bnend:
	rl	l
	add	a,b
	ld	e,a
	ld	d,#0
	ret

.udiv_one:				; n >= d >= 32768
	ld	a,e
	sub	l
	ld	e,a
	ld	a,d
	sbc	a,h
	ld	d,a
	ld	hl,#1
	ret

; A divisor of 129 to 255: the high byte of the quotient is 0 or 1.
.udiv_mid:
	ld	b,#0
	ld	c,a
	ld	a,d
	sub	c
	jr	c,.udiv_wlow
	ld	l,a
	call	.udiv_wsteps
	inc	h
	ret

; A divisor of 256 or more: the quotient fits in a byte, and from 32768 on it is 1.
.udiv_wide:
	bit	7,h
	jr	nz,.udiv_one
	ld	b,h
	ld	c,l			; BC = divisor
.udiv_wlow:
	ld	l,d			; the remainder starts as the high byte
; Eight steps for the byte E with the remainder L below the divisor BC: HL = the quotient
; byte, DE = the remainder.
.udiv_wsteps:
	ld	h,e
	xor	a
	sub	c
	ld	e,a
	sbc	a,a
	sub	b
	ld	d,a			; DE = -divisor
	ld	a,h
	ld	h,#0
	rla
	rl	l
	rl	h
	add	hl,de
	jr	nc,.udiv_wn2
.udiv_wp2:
	rla
	rl	l
	rl	h
	add	hl,de
	jr	nc,.udiv_wn3
.udiv_wp3:
	rla
	rl	l
	rl	h
	add	hl,de
	jr	nc,.udiv_wn4
.udiv_wp4:
	rla
	rl	l
	rl	h
	add	hl,de
	jr	nc,.udiv_wn5
.udiv_wp5:
	rla
	rl	l
	rl	h
	add	hl,de
	jr	nc,.udiv_wn6
.udiv_wp6:
	rla
	rl	l
	rl	h
	add	hl,de
	jr	nc,.udiv_wn7
.udiv_wp7:
	rla
	rl	l
	rl	h
	add	hl,de
	jr	nc,.udiv_wn8
.udiv_wp8:
	rla
	rl	l
	rl	h
	add	hl,de
	jr	nc,.udiv_wnend
.udiv_wpend:
	rla
	ld	d,h
	ld	e,l
	ld	l,a
	ld	h,#0
	ret
.udiv_wn2:
	rla
	rl	l
	rl	h
	add	hl,bc
	jr	c,.udiv_wp3
.udiv_wn3:
	rla
	rl	l
	rl	h
	add	hl,bc
	jr	c,.udiv_wp4
.udiv_wn4:
	rla
	rl	l
	rl	h
	add	hl,bc
	jr	c,.udiv_wp5
.udiv_wn5:
	rla
	rl	l
	rl	h
	add	hl,bc
	jr	c,.udiv_wp6
.udiv_wn6:
	rla
	rl	l
	rl	h
	add	hl,bc
	jr	c,.udiv_wp7
.udiv_wn7:
	rla
	rl	l
	rl	h
	add	hl,bc
	jr	c,.udiv_wp8
.udiv_wn8:
	rla
	rl	l
	rl	h
	add	hl,bc
	jr	c,.udiv_wpend
.udiv_wnend:
	rla
	add	hl,bc
	ld	d,h
	ld	e,l
	ld	l,a
	ld	h,#0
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
