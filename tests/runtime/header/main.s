; The smallest program: main returns 0x1234 at once.
	.module	empty
	.area	_CODE
	.globl	_main
_main:
	ld	hl,#0x1234
	ret
