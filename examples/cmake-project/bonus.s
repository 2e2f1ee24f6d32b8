; int bonus(void): the points every game starts with besides its score, in assembly to show
; that a CMake project takes it beside its C files (project(NAME C ASM)).
	.module	bonus
	.area	_CODE
	.globl	_bonus

_bonus:
	ld	hl,#5		; a C function's int result is in HL
	ret
