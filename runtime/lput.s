; A long stored for compiled code.

	.module	lput
	.area	_HOME		; a home module: the linker keeps it in bank 0
	.area	_CODE
	.globl	.lput

; The long DE:HL to the address pushed before the call, which is removed; DE:HL is kept.
.lput:
	ld	b,h
	ld	c,l
	lda	hl,2(sp)
	ld	a,(hl+)
	ld	h,(hl)
	ld	l,a
	ld	a,c
	ld	(hl+),a
	ld	a,b
	ld	(hl+),a
	ld	a,e
	ld	(hl+),a
	ld	(hl),d
	pop	hl
	pop	af
	push	hl
	ld	h,b
	ld	l,c
	ret
