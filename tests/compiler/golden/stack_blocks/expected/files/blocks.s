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

	.title	blocks
	.module	blocks

	.area	_CODE
_main:

	LDA	SP,-2(SP)
	LD	HL,#0
	ADD	HL,SP
	PUSH	HL
	LD	HL,#0
	POP	DE
	CALL	.pint
.2:

	LD	HL,#0
	ADD	HL,SP
	CALL	.gint
	PUSH	HL
	LD	HL,#10000
	POP	DE
	CALL	.lt
	LD	A,H
	OR	L
	JP	Z,.3
	LDA	SP,-16(SP)
	LD	HL,#0
	ADD	HL,SP
	PUSH	HL
	LD	HL,#0
	ADD	HL,HL
	POP	DE
	ADD	HL,DE
	PUSH	HL
	LD	HL,#18
	ADD	HL,SP
	CALL	.gint
	POP	DE
	CALL	.pint
	LD	HL,#16
	ADD	HL,SP
	CALL	.gint
	PUSH	HL
	LD	HL,#5000
	POP	DE
	CALL	.eq
	LD	A,H
	OR	L
	JP	Z,.4
	LDA	SP,-1(SP)
	LD	HL,#0
	ADD	HL,SP
	PUSH	HL
	LD	HL,#1
	POP	DE
	CALL	.pchar
	LDA	SP,17(SP)
	JP	.2
	LDA	SP,1(SP)
.4:

	LDA	SP,-2(SP)
	LD	HL,#0
	ADD	HL,SP
	PUSH	HL
	LD	HL,#2
	POP	DE
	CALL	.pint
	LD	HL,#0
	ADD	HL,SP
	CALL	.gint
	PUSH	HL
	LD	HL,#20
	ADD	HL,SP
	CALL	.gint
	POP	DE
	CALL	.eq
	LD	A,H
	OR	L
	JP	Z,.5
	LDA	SP,18(SP)
	JP	.3
.5:

	LD	HL,#0
	ADD	HL,SP
	CALL	.gint
	PUSH	HL
	LD	HL,#3
	POP	DE
	CALL	.eq
	LD	A,H
	OR	L
	JP	Z,.6
	LD	HL,#0
	ADD	HL,SP
	CALL	.gint
	LDA	SP,18(SP)
	JP	.1
.6:

	LDA	SP,2(SP)
	LD	HL,#16
	ADD	HL,SP
	PUSH	HL
	CALL	.gint
	INC	HL
	POP	DE
	CALL	.pint
	DEC	HL
	LDA	SP,16(SP)
	JP	.2
.3:

	LD	HL,#.7
	PUSH	HL
	LD	HL,#2
	ADD	HL,SP
	CALL	.gint
	JP	.case
	LDA	SP,-2(SP)
	JP	.10
.9:

	LDA	SP,-2(SP)
.10:

	LD	HL,#0
	ADD	HL,SP
	PUSH	HL
	LD	HL,#1
	POP	DE
	CALL	.pint
	LDA	SP,-2(SP)
	JP	.12
.11:

	LDA	SP,-4(SP)
.12:

	LD	HL,#0
	ADD	HL,SP
	PUSH	HL
	LD	HL,#2
	POP	DE
	CALL	.pint
	LDA	SP,4(SP)
	JP	.8
	LDA	SP,2(SP)
	JP	.14
.13:

	LDA	SP,-2(SP)
.14:

	LD	HL,#0
	ADD	HL,SP
	CALL	.gint
	LDA	SP,2(SP)
	JP	.1
	LDA	SP,2(SP)
	JP	.8
	.area	_DATA
.7:

	.dw	1,.9,2,.11
	.dw	.13,0
	.area	_CODE
.8:

.15:

	LDA	SP,-2(SP)
	LD	HL,#0
	ADD	HL,SP
	PUSH	HL
	LD	HL,#4
	ADD	HL,SP
	CALL	.gint
	POP	DE
	CALL	.pint
	LDA	SP,2(SP)
.16:

	LD	HL,#0
	LD	A,H
	OR	L
	JP	NZ,.15
.17:

	LD	HL,#0
	ADD	HL,SP
	PUSH	HL
	LD	HL,#0
	POP	DE
	CALL	.pint
.18:

	LD	HL,#0
	ADD	HL,SP
	CALL	.gint
	PUSH	HL
	LD	HL,#2
	POP	DE
	CALL	.lt
	LD	A,H
	OR	L
	JP	NZ,.20
	JP	.21
.19:

	LD	HL,#0
	ADD	HL,SP
	PUSH	HL
	CALL	.gint
	INC	HL
	POP	DE
	CALL	.pint
	DEC	HL
	JP	.18
.20:

	LDA	SP,-2(SP)
	LD	HL,#0
	ADD	HL,SP
	PUSH	HL
	LD	HL,#4
	ADD	HL,SP
	CALL	.gint
	POP	DE
	CALL	.pint
	LDA	SP,2(SP)
	JP	.19
.21:

	LD	HL,#0
	ADD	HL,SP
	CALL	.gint
	JP	.1
.1:

	LDA	SP,2(SP)
	RET
	.area	_DATA
	.globl	_main

; 0 error(s) in compilation
; literal pool : 0
; global pool : 22
