; DE:HL = left - right, for compiled code's longs.

	.module	lsub
	.area	_HOME		; a home module: the linker keeps it in bank 0
	.area	_CODE
	.globl	.lsub, .l_drop_bc

.lsub:
	ld	b,h
	ld	c,l
	lda	hl,2(sp)
	ld	a,(hl+)
	sub	c
	ld	c,a
	ld	a,(hl+)
	sbc	a,b
	ld	b,a
	ld	a,(hl+)
	sbc	a,e
	ld	e,a
	ld	a,(hl)
	sbc	a,d
	ld	d,a
	jp	.l_drop_bc
