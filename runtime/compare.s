; Comparisons and truth values for compiled code: HL = 1 when the relation of DE to HL
; holds, else 0. A, BC, DE and the flags may change.

	.module	compare
	.area	_CODE
	.globl	.eq, .ne, .lt, .le, .gt, .ge
	.globl	.ult, .ule, .ugt, .uge, .lneg, .bool

.eq:
	ld	a,l
	xor	e
	ld	l,a
	ld	a,h
	xor	d
	or	l
	ld	hl,#0
	ret	nz
	inc	l
	ret

.ne:
	ld	a,l
	xor	e
	ld	l,a
	ld	a,h
	xor	d
	or	l
	ld	hl,#0
	ret	z
	inc	l
	ret

; HL = 1 when HL = 0
.lneg:
	ld	a,h
	or	l
	ld	hl,#0
	ret	nz
	inc	l
	ret

; HL = 1 when HL is not 0
.bool:
	ld	a,h
	or	l
	ld	hl,#0
	ret	z
	inc	l
	ret

; Signed relations: flipping both sign bits turns them into the unsigned ones.
.lt:
	ld	a,d
	xor	#0x80
	ld	d,a
	ld	a,h
	xor	#0x80
	ld	h,a
	jr	.ult
.le:
	ld	a,d
	xor	#0x80
	ld	d,a
	ld	a,h
	xor	#0x80
	ld	h,a
	jr	.ule
.gt:
	ld	a,d
	xor	#0x80
	ld	d,a
	ld	a,h
	xor	#0x80
	ld	h,a
	jr	.ugt
.ge:
	ld	a,d
	xor	#0x80
	ld	d,a
	ld	a,h
	xor	#0x80
	ld	h,a
	jr	.uge

; DE < HL: the borrow of DE - HL
.ult:
	ld	a,e
	sub	l
	ld	a,d
	sbc	a,h
	ld	hl,#0
	ret	nc
	inc	l
	ret

; DE >= HL: no borrow of DE - HL
.uge:
	ld	a,e
	sub	l
	ld	a,d
	sbc	a,h
	ld	hl,#0
	ret	c
	inc	l
	ret

; DE > HL: the borrow of HL - DE
.ugt:
	ld	a,l
	sub	e
	ld	a,h
	sbc	a,d
	ld	hl,#0
	ret	nc
	inc	l
	ret

; DE <= HL: no borrow of HL - DE
.ule:
	ld	a,l
	sub	e
	ld	a,h
	sbc	a,d
	ld	hl,#0
	ret	c
	inc	l
	ret
