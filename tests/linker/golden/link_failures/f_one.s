	.area	_CODE
	.globl	_f
_f:	LD	HL,#1
	RET
