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

	.title	compare
	.module	compare

	.area	_CODE
_compare:
	LDA	HL,2(SP)
	LD	C,(HL)
	INC	HL
	LD	B,(HL)

	LD	HL,(_b)
	LD	A,H
	XOR	#128
	LD	H,A
	LD	A,B
	XOR	#128
	LD	D,A
	LD	A,C
	SUB	L
	LD	A,D
	SBC	A,H
	JR	NC,.2
	LD	HL,#1
	JP	.1
.2:

	LD	A,B
	XOR	#128
	LD	H,A
	LD	A,C
	SUB	#100
	LD	A,H
	SBC	A,#128
	JR	C,.3
	LD	HL,#2
	JP	.1
.3:

	LD	HL,(_u)
	LD	A,#44
	SUB	L
	LD	A,#1
	SBC	A,H
	JR	NC,.4
	LD	HL,#3
	JR	.1
.4:

	LD	A,C
	XOR	#5
	OR	B
	JR	NZ,.5
	LD	HL,#4
	JR	.1
.5:

	LD	HL,(_a)
	LD	A,L
	XOR	C
	LD	L,A
	LD	A,H
	XOR	B
	OR	L
	JR	Z,.6
	LD	HL,#5
	JR	.1
.6:

	LD	A,(_c)
	OR	A
	JR	Z,.7
	LD	HL,#6
	JR	.1
.7:

	LD	D,B
	LD	E,C
	LD	A,C
	LD	HL,#0
	PUSH	BC
	CALL	.lt
	POP	BC
	LD	A,H
	OR	L
	JR	NZ,.9
	LD	D,B
	LD	E,C
	LD	A,C
	LD	HL,#256
	PUSH	BC
	CALL	.gt
	POP	BC
	LD	A,H
	OR	L
	JR	Z,.8
.9:

	LD	HL,#7
	JR	.1
.8:

	LD	D,B
	LD	E,C
	LD	A,C
	LD	HL,(_a)
	CALL	.lt
.1:

	RET
	.area	_DATA
	.globl	_a
	.area	_BSS
_a:
	.ds	2
	.globl	_b
_b:
	.ds	2
	.globl	_u
_u:
	.ds	2
	.globl	_c
_c:
	.ds	1
	.globl	_compare

; 0 error(s) in compilation
; literal pool : 0
; global pool : 110
