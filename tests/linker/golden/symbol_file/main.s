	.area	_CODE
	.globl	_main
	.globl	_Main
_main:	CALL	_Main
	RET
_Main:	LD	HL,#_Count
	RET
	.area	_BSS
	.globl	_Count
	.globl	_count
_count:	.ds	2
_Count:	.ds	2
