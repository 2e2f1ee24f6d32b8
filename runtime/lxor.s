; DE:HL = left ^ right, for compiled code's longs.

	.module	lxor
	.area	_HOME		; a home module: the linker keeps it in bank 0
	.area	_CODE
	.globl	.lxor, .l_drop_bc

.lxor:
	ld	b,h
	ld	c,l
	lda	hl,2(sp)
	ld	a,(hl+)
	xor	c
	ld	c,a
	ld	a,(hl+)
	xor	b
	ld	b,a
	ld	a,(hl+)
	xor	e
	ld	e,a
	ld	a,(hl)
	xor	d
	ld	d,a
	jp	.l_drop_bc
