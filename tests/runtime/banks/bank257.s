; Bank 0x101: its own word, the result of bank 0x1FF's function added, its own word read again.
	.module	bank257
	.globl	_high, _top, own_check
	.area	_CODE_257
_high:
	ld	hl,#own
	ld	de,#0x101
	call	own_check
	call	_top
	push	hl
	ld	hl,#own
	ld	de,#0x101
	call	own_check
	pop	hl
	ld	bc,#0x101
	add	hl,bc
	ret
	.area	_DATA_257
own:	.dw	0x101
