; The ends of the 32-bit routines of two operands, which remove the left operand from the
; stack. Each comes by JP with its own return address on top.

	.module	ldrop
	.area	_HOME		; a home module: the linker keeps it in bank 0
	.area	_CODE
	.globl	.l_drop, .l_drop_bc

; The result DE:BC to DE:HL, the left operand removed.
.l_drop_bc:
	pop	hl
	add	sp,#4
	push	hl
	ld	h,b
	ld	l,c
	ret

; The left operand removed; DE:HL is the result.
.l_drop:
	pop	bc
	add	sp,#4
	push	bc
	ret
