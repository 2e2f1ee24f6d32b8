; DE:HL = left | right, for compiled code's longs.

	.module	lor
	.area	_HOME		; a home module: the linker keeps it in bank 0
	.area	_CODE
	.globl	.lor, .l_drop_bc

.lor:
	ld	b,h
	ld	c,l
	lda	hl,2(sp)
	ld	a,(hl+)
	or	c
	ld	c,a
	ld	a,(hl+)
	or	b
	ld	b,a
	ld	a,(hl+)
	or	e
	ld	e,a
	ld	a,(hl)
	or	d
	ld	d,a
	jp	.l_drop_bc
