; Equality of two longs for compiled code: HL = 1 when it holds, else 0.

	.module	leq
	.area	_HOME		; a home module: the linker keeps it in bank 0
	.area	_CODE
	.globl	.leq, .lne, .l_drop

.leq:
	call	.l_same
	ld	hl,#0
	jp	nz,.l_drop
	inc	l
	jp	.l_drop

.lne:
	call	.l_same
	ld	hl,#0
	jp	z,.l_drop
	inc	l
	jp	.l_drop

; Z when the left operand (at 4(SP) here) equals DE:HL.
.l_same:
	ld	b,h
	ld	c,l
	lda	hl,4(sp)
	ld	a,(hl+)
	xor	c
	ld	c,a
	ld	a,(hl+)
	xor	b
	or	c
	ld	c,a
	ld	a,(hl+)
	xor	e
	or	c
	ld	c,a
	ld	a,(hl)
	xor	d
	or	c
	ret
