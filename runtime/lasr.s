; A long shifted right, its sign copied in, for compiled code.

	.module	lasr
	.area	_HOME		; a home module: the linker keeps it in bank 0
	.area	_CODE
	.globl	.lasr

; DE:HL = the left operand shifted by the count in HL (DE is not read). A count of 32 or
; more (HL taken unsigned, so also a negative one) gives 0, or -1 for a negative left operand.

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
