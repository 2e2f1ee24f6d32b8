	.area	_CODE
	.globl	_main
	.globl	_nowhere
_helper:	CALL	_nowhere
	JP	_main
