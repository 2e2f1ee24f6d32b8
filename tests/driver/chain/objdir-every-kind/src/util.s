; A routine written by hand: seven() gives 7.
	.module	util
	.area	_CODE
	.globl	_seven
_seven:
	LD	HL,#7
	RET
