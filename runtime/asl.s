; Shift left for compiled code: HL = DE << HL. A and the flags may change.

	.module	asl
	.area	_HOME		; a home module: the linker keeps it in bank 0
	.area	_CODE
	.globl	.asl

; HL = DE << HL; a count of 16 or more (or negative) gives 0.
.asl:
	ld	a,h
	or	a
	jr	nz,.asl_zero
	ld	a,l
	cp	#16
	jr	nc,.asl_zero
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
.asl_zero:
	ld	hl,#0
	ret
