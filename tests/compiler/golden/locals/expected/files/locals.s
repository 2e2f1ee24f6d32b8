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

	.title	locals
	.module	locals

	.area	_CODE
_f:

	LDA	SP,-2(SP)
	LDA	SP,-3(SP)
	.area	_BSS
.2:
	.local	_f._count
_f._count:
	.ds	2
	.area	_CODE
	.area	_BSS
.3:
	.local	_f._name
_f._name:
	.ds	8
	.area	_CODE
	LDA	SP,-2(SP)
	LDA	SP,-1(SP)
	LDA	SP,-2(SP)
	LDA	SP,-2(SP)
	LD	HL,#.2
	PUSH	HL
	LD	HL,#.2
	CALL	.gint
	PUSH	HL
	LD	HL,#1
	POP	DE
	ADD	HL,DE
	POP	DE
	CALL	.pint
	LD	HL,#.3
	PUSH	HL
	LD	HL,#0
	POP	DE
	ADD	HL,DE
	PUSH	HL
	LD	HL,#18
	ADD	HL,SP
	CALL	.gchar
	POP	DE
	CALL	.pchar
	LD	HL,#10
	ADD	HL,SP
	PUSH	HL
	LD	HL,#2
	PUSH	HL
	LD	HL,#3
	POP	DE
	ADD	HL,DE
	PUSH	HL
	LD	HL,#2
	POP	DE
	ADD	HL,DE
	PUSH	HL
	LD	HL,#1
	POP	DE
	ADD	HL,DE
	PUSH	HL
	LD	HL,#2
	POP	DE
	ADD	HL,DE
	PUSH	HL
	LD	HL,#1
	POP	DE
	ADD	HL,DE
	PUSH	HL
	LD	HL,#2
	POP	DE
	ADD	HL,DE
	PUSH	HL
	LD	HL,#2
	POP	DE
	ADD	HL,DE
	POP	DE
	CALL	.pint
	LD	HL,#10
	ADD	HL,SP
	PUSH	HL
	LD	HL,#20
	PUSH	HL
	LD	HL,#10
	POP	DE
	ADD	HL,DE
	PUSH	HL
	LD	HL,#2
	POP	DE
	ADD	HL,DE
	PUSH	HL
	LD	HL,#8
	POP	DE
	ADD	HL,DE
	POP	DE
	CALL	.pint
	LD	HL,#10
	ADD	HL,SP
	CALL	.gint
	JP	.1
.1:

	LDA	SP,12(SP)
	RET
	.area	_DATA
	.globl	_g
	.area	_BSS
_g:
	.ds	20
	.globl	_gc
_gc:
	.ds	10
	.globl	_gp
_gp:
	.ds	2
	.globl	_f

; 0 error(s) in compilation
; literal pool : 0
; global pool : 88
