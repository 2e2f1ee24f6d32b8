	.area	_CODE
	.globl	_main
_main:	CALL	_f
	RET
	.area	_DATA
	.db	1,2,3
