; Signed shift right for compiled code: HL = DE >> HL. A, B and the flags may change.

	.module	asr
	.area	_HOME		; a home module: the linker keeps it in bank 0
	.area	_CODE
	.globl	.asr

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
