; Bank 3: its own word, the result of bank 0x101's function added, its own word read again.
	.module	bank3
	.globl	_three, _high, own_check, _own3, _spin3
	.area	_CODE_3
_three:
	ld	hl,#_own3
	ld	de,#3
	call	own_check
	call	_high
	push	hl
	ld	hl,#_own3
	ld	de,#3
	call	own_check
	pop	hl
	ld	bc,#3
	add	hl,bc
	ret

; spin3(): its own word checked 64 times in a row, the timer's handler coming in between.
_spin3:
	ld	b,#64
.spin:
	ld	hl,#_own3
	ld	de,#3
	call	own_check
	dec	b
	jr	nz,.spin
	ret
	.area	_DATA_3
_own3:	.dw	3
