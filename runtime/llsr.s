; A long shifted right, zeros shifted in, for compiled code.

	.module	llsr
	.area	_HOME		; a home module: the linker keeps it in bank 0
	.area	_CODE
	.globl	.llsr

; DE:HL = the left operand shifted by the count in HL (DE is not read). A count of 32 or
; more (HL taken unsigned, so also a negative one) gives 0.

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

.l_zero:
	ld	hl,#0
	ld	d,h
	ld	e,l
	ret
