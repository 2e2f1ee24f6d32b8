; DE:HL = left + right, for compiled code's longs.

	.module	ladd
	.area	_HOME		; a home module: the linker keeps it in bank 0
	.area	_CODE
	.globl	.ladd, .l_drop_bc

.ladd:
	ld	b,h
	ld	c,l
	lda	hl,2(sp)
	ld	a,(hl+)
	add	a,c
	ld	c,a
	ld	a,(hl+)
	adc	a,b
	ld	b,a
	ld	a,(hl+)
	adc	a,e
	ld	e,a
	ld	a,(hl)
	adc	a,d
	ld	d,a
	jp	.l_drop_bc
