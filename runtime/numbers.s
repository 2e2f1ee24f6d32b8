; abs labs div ldiv, called as C functions. A long argument is two words, the high one pushed
; first; a long result is DE:HL; a structure result is the address of this module's copy.

	.module	numbers
	.area	_HOME		; a home module: the linker keeps it in bank 0
	.area	_CODE
	.globl	_abs, _labs, _div, _ldiv, .div, .ldiv, .lmod, .lminus, .lget

	.area	_BSS
.nm_result:	.ds	8		; div_t (quot, rem) or ldiv_t

	.area	_CODE
; abs(n): n without its sign; the most negative int stays itself, as its negation would give.
_abs:
	lda	hl,2(sp)
	ld	a,(hl+)
	ld	h,(hl)
	ld	l,a
	bit	7,h
	ret	z
	xor	a
	sub	l
	ld	l,a
	sbc	a,a
	sub	h
	ld	h,a
	ret

; labs(n): the same for a long.
_labs:
	lda	hl,2(sp)
	call	.lget
	bit	7,d
	ret	z
	jp	.lminus

; div(n, d): the quotient (truncated toward zero) and the remainder (with n's sign), as the
; operators / and % give them; d = 0 gives the quotient 0 and the remainder n.
_div:
	lda	hl,5(sp)
	ld	a,(hl-)
	ld	d,a
	ld	a,(hl-)
	ld	e,a			; DE = n
	ld	a,(hl-)
	ld	l,(hl)
	ld	h,a			; HL = d
	call	.div
	ld	a,l
	ld	(.nm_result),a
	ld	a,h
	ld	(.nm_result+1),a
	ld	a,e
	ld	(.nm_result+2),a
	ld	a,d
	ld	(.nm_result+3),a
	ld	hl,#.nm_result
	ret

; ldiv(n, d): the same for longs, by .ldiv and .lmod.
_ldiv:
	ld	hl,#.ldiv
	ld	de,#.nm_result
	call	.nm_ldiv_part
	ld	hl,#.lmod
	ld	de,#.nm_result+4
	call	.nm_ldiv_part
	ld	hl,#.nm_result
	ret

; Stores at DE the routine HL of n (at 8(SP) in the caller's frame) and d (at 4(SP)).
.nm_ldiv_part:
	push	de
	push	hl			; the routine, returned to by a RET
	lda	hl,14(sp)		; n's high word: the return address, the two pushes, d
	ld	a,(hl+)
	ld	c,a
	ld	b,(hl)
	lda	hl,12(sp)		; n's low word
	ld	a,(hl+)
	ld	h,(hl)
	ld	l,a
	pop	de			; the routine
	push	bc			; n, high word first, for the routine
	push	hl
	ld	hl,#.nm_stored
	push	hl			; the routine returns to .nm_stored
	push	de			; and is entered by RET
	lda	hl,14(sp)		; d: the two words of n, the two returns, this call's, the DE pushed
	jp	.lget			; DE:HL = d, and its RET enters the routine
.nm_stored:
	ld	b,h
	ld	c,l
	pop	hl			; where it goes
	ld	a,c
	ld	(hl+),a
	ld	a,b
	ld	(hl+),a
	ld	a,e
	ld	(hl+),a
	ld	(hl),d
	ret
