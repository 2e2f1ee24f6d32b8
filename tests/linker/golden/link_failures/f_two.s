	.area	_CODE
	.globl	_f
_f:	LD	HL,#2
	RET
