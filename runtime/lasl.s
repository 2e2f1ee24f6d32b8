; A long shifted left for compiled code.

	.module	lasl
	.area	_HOME		; a home module: the linker keeps it in bank 0
	.area	_CODE
	.globl	.lasl

; DE:HL = the left operand shifted by the count in HL (DE is not read). A count of 32 or
; more (HL taken unsigned, so also a negative one) gives 0.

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
