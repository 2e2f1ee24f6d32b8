; Assembly in a bank of its own: a call into bank 2 by name, and the banks of C names.
	.module	glue
	.area	_CODE_4
	.globl	_dbl, _glue_bank_of, _glue_twice
_glue_twice::			; int glue_twice(int x): dbl(x), called from here
	lda	hl,2(sp)
	ld	a,(hl+)
	ld	h,(hl)
	ld	l,a
	push	hl
	ld	a,#1
	call	_dbl
	add	sp,#2
	ret
_glue_bank_of::			; int glue_bank_of(int which): bank of dbl, or of this routine
	lda	hl,2(sp)
	ld	a,(hl)
	or	a
	jr	nz,own
	ld	a,#bank(_dbl)
	ld	l,a
	ld	h,#0
	ret
own:	ld	hl,#bank(_glue_twice)
	ret
	.area	_DATA_4
table:	.dw	bank(_saved), _glue_twice
