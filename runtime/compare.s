; The order of two ints for compiled code, signed and unsigned: HL = 1 when the relation of
; DE to HL holds, else 0. A, BC, DE and the flags may change.

	.module	compare
	.area	_HOME		; a home module: the linker keeps it in bank 0
	.area	_CODE
	.globl	.lt, .le, .gt, .ge, .ult, .ule, .ugt, .uge

; Signed relations. Operands of the same sign compare as unsigned ones; of different signs,
; the negative one is the smaller.
.lt:
	ld	a,h
	xor	d
	rla
	jr	nc,.ult
	ld	a,d			; DE is the negative one: DE < HL
	jr	.sign_true
.le:
	ld	a,h
	xor	d
	rla
	jr	nc,.ule
	ld	a,d
	jr	.sign_true
.gt:
	ld	a,h
	xor	d
	rla
	jr	nc,.ugt
	ld	a,h			; HL is the negative one: DE > HL
	jr	.sign_true
.ge:
	ld	a,h
	xor	d
	rla
	jr	nc,.uge
	ld	a,h
.sign_true:				; HL = 1 when bit 7 of A is set
	rla
	ld	hl,#0
	ret	nc
	inc	l
	ret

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
