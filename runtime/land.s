; DE:HL = left & right, for compiled code's longs.

	.module	land
	.area	_HOME		; a home module: the linker keeps it in bank 0
	.area	_CODE
	.globl	.land, .l_drop_bc

.land:
	ld	b,h
	ld	c,l
	lda	hl,2(sp)
	ld	a,(hl+)
	and	c
	ld	c,a
	ld	a,(hl+)
	and	b
	ld	b,a
	ld	a,(hl+)
	and	e
	ld	e,a
	ld	a,(hl)
	and	d
	ld	d,a
	jp	.l_drop_bc
