; A different module under the short name, which must not stand in for util.v2.s.
	.module	other
	.area	_CODE
	.globl	_eight
_eight:
	LD	HL,#1
	RET
