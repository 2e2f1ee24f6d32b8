	; Quarnel Z80 for GameBoy.
	; Coder   : 
	; Version : 
	; Date    : 

	; Standard subroutines.

	.globl	.gchar,.gint,.pchar,.pint,.bool
	.globl	.sxt
	.globl	.or,.and,.xor
	.globl	.eq,.ne,.gt,.le,.ge,.lt,.uge,.ult,.ugt,.ule
	.globl	.asr,.asl
	.globl	.sub,.neg,.com,.lneg,.mul,.div
	.globl	.case

	.title	prog
	.module	prog

	.area	_CODE
_main:

	LDA	SP,-2(SP)
	LD	HL,#0
	ADD	HL,SP
	PUSH	HL
		LD	HL,(_g)
	CALL	.pint
	LD	HL,#.3
	PUSH	HL
		LD	A,(_c)
	CALL	.sxt
	JP	.case
.4:

	LD	HL,#.0+0
	PUSH	HL
	LD	A,#1
	CALL	_puts
	LDA	SP,2(SP)
	JP	.2
.5:

	LD	HL,#_main
	PUSH	HL
	LD	HL,#$+5
	EX	(SP),HL
	JP	(HL)
	LD	A,H
	OR	L
	JP	Z,.2
	LD	HL,#-32768
	LD	A,L
	LD	(_c),A
	LD	(_g),HL
.2:

	.area	_DATA
.3:
	.dw	1,.4,-1,.5
	.dw	.2,0
	.area	_CODE
.1:

	LDA	SP,2(SP)
	RET
	.area	_DATA
.0:
	.db	104,105,0
	.area	_BSS
	.globl	_main
	.globl	_g
_g:
	.ds	2
_c:
	.ds	1

	; 1 error(s) in compilation
