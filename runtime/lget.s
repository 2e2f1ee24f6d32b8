; A long fetched for compiled code.

	.module	lget
	.area	_HOME		; a home module: the linker keeps it in bank 0
	.area	_CODE
	.globl	.lget

; DE:HL = the long at the address HL.
.lget:
	ld	a,(hl+)
	ld	c,a
	ld	a,(hl+)
	ld	b,a
	ld	a,(hl+)
	ld	e,a
	ld	d,(hl)
	ld	h,b
	ld	l,c
	ret
