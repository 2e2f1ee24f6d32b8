; The routine that must be linked: eight() gives 8.
	.module	util
	.area	_CODE
	.globl	_eight
_eight:
	LD	HL,#8
	RET
