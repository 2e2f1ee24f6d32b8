; Bank 5 holds a tile and no code.
	.module	bank5
	.globl	_tiles5
	.area	_DATA_5
_tiles5:	.db	0x05,0x5A,1,2,3,4,5,6,7,8,9,10,11,12,0xF0,0xA5
