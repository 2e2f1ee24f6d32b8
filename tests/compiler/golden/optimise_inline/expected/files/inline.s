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

	.title	inline
	.module	inline

	.area	_CODE
_get_x:

	LDA	HL,2(SP)
	LD	A,(HL+)
	LD	H,(HL)
	LD	L,A
	LD	A,(HL+)
	LD	H,(HL)
	LD	L,A
	RET
_one:

	LD	HL,#1
	RET
_fact:

	LDA	HL,2(SP)
	LD	A,(HL+)
	LD	H,(HL)
	LD	L,A
	LD	A,H
	XOR	#128
	LD	H,A
	LD	A,#1
	SUB	L
	LD	A,#128
	SBC	A,H
	JR	C,.4
	LD	HL,#1
	JR	.5
.4:

	LDA	HL,2(SP)
	LD	A,(HL+)
	LD	H,(HL)
	LD	L,A
	PUSH	HL
	LDA	HL,4(SP)
	LD	A,(HL+)
	LD	H,(HL)
	LD	L,A
	DEC	HL
	PUSH	HL
	CALL	_fact
	LDA	SP,2(SP)
	POP	DE
	CALL	.mul
.5:

	RET
_total:

	LDA	SP,-4(SP)
	LDA	HL,0(SP)
	LD	(HL),#1
	INC	HL
	LD	(HL),#0
	LD	HL,#0
	LD	B,H
	LD	C,L
	LD	A,C
	CP	#4
	JR	NC,.12
.11:

	LDA	HL,0(SP)
	PUSH	HL
	LD	A,(HL+)
	LD	H,(HL)
	LD	L,A
	PUSH	HL
	LD	DE,#_points
	LD	H,B
	LD	L,C
	ADD	HL,HL
	ADD	HL,HL
	ADD	HL,DE
	PUSH	HL
	LDA	HL,0(SP)
	LD	A,(HL+)
	LD	H,(HL)
	LD	L,A
	LD	A,(HL+)
	LD	H,(HL)
	LD	L,A
	LDA	SP,2(SP)
	POP	DE
	ADD	HL,DE
	POP	DE
	LD	A,L
	LD	(DE),A
	INC	DE
	LD	A,H
	LD	(DE),A
	LD	H,B
	LD	L,C
	INC	HL
	LD	B,H
	LD	C,L
	LD	A,C
	CP	#4
	JR	C,.11
.12:

	LDA	HL,0(SP)
	LD	A,(HL+)
	LD	H,(HL)
	LD	L,A
	PUSH	HL
	LD	HL,#_points
	PUSH	HL
	CALL	_get_x
	LDA	SP,2(SP)
	POP	DE
	ADD	HL,DE
	PUSH	HL
	LD	HL,#3
	PUSH	HL
	CALL	_fact
	LDA	SP,2(SP)
	POP	DE
	ADD	HL,DE
	LDA	SP,4(SP)
	RET
	.area	_DATA
	.globl	_points
	.area	_BSS
_points:
	.ds	16
	.globl	_get_x
	.globl	_one
	.globl	_fact
	.globl	_total

; 0 error(s) in compilation
; literal pool : 0
; global pool : 110
