; Multiplication for compiled code: HL = DE * HL. A, BC, DE and the flags may change.

	.module	mul
	.area	_HOME		; a home module: the linker keeps it in bank 0
	.area	_CODE
	.globl	.mul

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
