; The order of two longs for compiled code, signed and unsigned: HL = 1 when the relation
; holds, else 0.

	.module	lcompare
	.area	_HOME		; a home module: the linker keeps it in bank 0
	.area	_CODE
	.globl	.llt, .lle, .lgt, .lge, .lult, .lule, .lugt, .luge, .l_drop

; Signed relations: with the sign bits of both operands turned over, they compare as
; unsigned ones. The left operand is the caller's copy, removed afterwards anyway.
.llt:
	ld	b,h
	ld	c,l
	call	.l_signs
	jr	.lult_bc
.lge:
	ld	b,h
	ld	c,l
	call	.l_signs
	jr	.luge_bc
.lgt:
	ld	b,h
	ld	c,l
	call	.l_signs
	jr	.lugt_bc
.lle:
	ld	b,h
	ld	c,l
	call	.l_signs
	jr	.lule_bc

.l_signs:
	lda	hl,7(sp)
	ld	a,(hl)
	xor	#0x80
	ld	(hl),a
	ld	a,d
	xor	#0x80
	ld	d,a
	ret

; left < right: the borrow of left - right
.lult:
	ld	b,h
	ld	c,l
.lult_bc:
	call	.l_below
	ld	hl,#0
	rl	l
	jp	.l_drop

; left >= right: no borrow of left - right
.luge:
	ld	b,h
	ld	c,l
.luge_bc:
	call	.l_below
	ccf
	ld	hl,#0
	rl	l
	jp	.l_drop

; left > right: the borrow of right - left
.lugt:
	ld	b,h
	ld	c,l
.lugt_bc:
	call	.l_above
	ld	hl,#0
	rl	l
	jp	.l_drop

; left <= right: no borrow of right - left
.lule:
	ld	b,h
	ld	c,l
.lule_bc:
	call	.l_above
	ccf
	ld	hl,#0
	rl	l
	jp	.l_drop

; Carry when the left operand (at 4(SP) here) is below DE:BC, unsigned.
.l_below:
	lda	hl,4(sp)
	ld	a,(hl+)
	sub	c
	ld	a,(hl+)
	sbc	a,b
	ld	a,(hl+)
	sbc	a,e
	ld	a,(hl)
	sbc	a,d
	ret

; Carry when DE:BC is below the left operand (at 4(SP) here), unsigned.
.l_above:
	lda	hl,4(sp)
	ld	a,c
	sub	(hl)
	inc	hl
	ld	a,b
	sbc	a,(hl)
	inc	hl
	ld	a,e
	sbc	a,(hl)
	inc	hl
	ld	a,d
	sbc	a,(hl)
	ret
