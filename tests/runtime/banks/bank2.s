; Bank 2: its own word, the result of bank 3's function added, its own word read again; the
; long result's high word LONG_HIGH.
	.module	bank2
	.globl	_two, _three, own_check
	.area	_CODE_2
_two:
	ld	hl,#own
	ld	de,#2
	call	own_check
	call	_three
	push	hl
	ld	hl,#own
	ld	de,#2
	call	own_check
	pop	hl
	ld	bc,#2
	add	hl,bc
	ld	de,#0xBEEF
	ret
	.area	_DATA_2
own:	.dw	2
