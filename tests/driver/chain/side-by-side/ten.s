; ten() gives 10, by hand.
	.module	ten
	.area	_CODE
	.globl	_ten
_ten:
	LD	HL,#10
	RET
