; Bank 0x1FF, the last: its own word, which bank 0 also reads after set_rom_bank.
	.module	bank511
	.globl	_top, _top_data, word_at
	.area	_CODE_511
_top:
	ld	hl,#_top_data
	jp	word_at
	.area	_DATA_511
_top_data:	.dw	0x1FF
