; Written by hand: helper() gives 2.
	.module	helper
	.area	_CODE
	.globl	_helper
_helper:
	LD	HL,#2
	RET
