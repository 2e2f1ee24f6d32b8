; Unsigned shift right for compiled code: HL = DE >> HL. A and the flags may change.

	.module	lsr
	.area	_HOME		; a home module: the linker keeps it in bank 0
	.area	_CODE
	.globl	.lsr

; HL = DE >> HL with zeros shifted in; a count of 16 or more (or negative) gives 0.
.lsr:
	ld	a,h
	or	a
	jr	nz,.lsr_zero
	ld	a,l
	cp	#16
	jr	nc,.lsr_zero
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
.lsr_zero:
	ld	hl,#0
	ret
