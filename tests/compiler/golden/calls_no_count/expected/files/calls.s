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

	.title	calls
	.module	calls

	.area	_CODE
_add:

	LD	HL,#6
	ADD	HL,SP
	CALL	.gint
	PUSH	HL
	LD	HL,#6
	ADD	HL,SP
	CALL	.gchar
	POP	DE
	ADD	HL,DE
	PUSH	HL
	LD	HL,#4
	ADD	HL,SP
	CALL	.gint
	CALL	.gint
	POP	DE
	ADD	HL,DE
	JP	.1
.1:

	RET
_main:

	LDA	SP,-2(SP)
	LD	HL,#0
	ADD	HL,SP
	PUSH	HL
	LD	HL,#1
	PUSH	HL
	LD	HL,#2
	PUSH	HL
	LD	HL,#6
	ADD	HL,SP
	PUSH	HL
	CALL	_add
	LDA	SP,6(SP)
	POP	DE
	CALL	.pint
	CALL	_later
	LD	HL,#_add
	LD	(_fp),HL
	LD	HL,#0
	ADD	HL,SP
	PUSH	HL
		LD	HL,(_fp)
	PUSH	HL
	LD	HL,#3
	EX	(SP),HL
	PUSH	HL
	LD	HL,#4
	EX	(SP),HL
	PUSH	HL
	LD	HL,#$+5
	EX	(SP),HL
	JP	(HL)
	LDA	SP,4(SP)
	POP	DE
	CALL	.pint
	LD	HL,#120
	PUSH	HL
	CALL	_putchar
	LDA	SP,2(SP)
	JP	.2
.2:

	LDA	SP,2(SP)
	RET
_later:

	LD	HL,#0
	JP	.3
.3:

	RET
	.area	_DATA
	.globl	_fp
	.area	_BSS
_fp:
	.ds	2
	.globl	_add
	.globl	_main
	.globl	_later
	.globl	_putchar

; 0 error(s) in compilation
; literal pool : 0
; global pool : 110
