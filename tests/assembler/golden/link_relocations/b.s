	.module	b
	.globl	_helper,_small,_port
_small	=	0x42
_port	=	0xFF44
	.area	_CODE
_helper:
	JR	_start
	RET
