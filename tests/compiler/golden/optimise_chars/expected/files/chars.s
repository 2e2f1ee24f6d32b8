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

	.title	chars
	.module	chars

	.area	_CODE
_copy:
	LDA	HL,2(SP)
	LD	C,(HL)
	INC	HL
	LD	B,(HL)

	LDA	HL,4(SP)
	LD	A,(HL+)
	LD	D,(HL)
	LD	E,A
	LD	A,(BC)
	LD	(DE),A
	OR	A
	JR	Z,.3
.2b:
	INC	DE
	INC	BC
	LD	A,(BC)
	LD	(DE),A
	OR	A
	JR	NZ,.2b
.3:

	LD	HL,#0
	RET
_compare:
	LDA	HL,4(SP)
	LD	C,(HL)
	INC	HL
	LD	B,(HL)

	LD	A,(BC)
	LD	E,A
	LDA	HL,2(SP)
	LD	A,(HL+)
	LD	H,(HL)
	LD	L,A
	LD	A,(HL)
	XOR	E
	JR	NZ,.6
	LD	A,(BC)
	OR	A
	JR	NZ,.7
	LD	HL,#0
	JR	.4
.7:

	INC	BC
	LDA	HL,2(SP)
	INC	(HL)
	JR	NZ,$+4
	INC	HL
	INC	(HL)
	LD	A,(BC)
	LD	E,A
	LDA	HL,2(SP)
	LD	A,(HL+)
	LD	H,(HL)
	LD	L,A
	LD	A,(HL)
	XOR	E
	JR	NZ,.6
	LD	A,(BC)
	OR	A
	JR	NZ,.7
	LD	HL,#0
	JR	.4
.6:

	LD	A,(BC)
	LD	E,A
	ADD	A,A
	SBC	A,A
	LD	D,A
	LDA	HL,2(SP)
	LD	A,(HL+)
	LD	H,(HL)
	LD	L,A
	LD	A,(HL)
	LD	L,A
	ADD	A,A
	SBC	A,A
	LD	H,A
	LD	A,E
	SUB	L
	LD	L,A
	LD	A,D
	SBC	A,H
	LD	H,A
.4:

	RET
_same:

	LDA	HL,4(SP)
	LD	A,(HL+)
	LD	H,(HL)
	LD	L,A
	LD	E,(HL)
	LDA	HL,2(SP)
	LD	A,(HL+)
	LD	H,(HL)
	LD	L,A
	LD	A,(HL)
	XOR	E
	JR	Z,.9
	LD	HL,#0
	JR	.8
.9:

	LD	HL,#1
.8:

	RET
_mixed:

	LDA	HL,4(SP)
	LD	A,(HL+)
	LD	H,(HL)
	LD	L,A
	LD	A,(HL)
	LD	E,A
	ADD	A,A
	SBC	A,A
	LD	D,A
	LDA	HL,2(SP)
	LD	A,(HL+)
	LD	H,(HL)
	LD	L,A
	LD	L,(HL)
	LD	H,#0
	LD	A,L
	XOR	E
	LD	L,A
	LD	A,H
	XOR	D
	OR	L
	JR	NZ,.11
	LD	HL,#1
	JR	.10
.11:

	LD	HL,#0
.10:

	RET
_put:

	LDA	HL,4(SP)
	LD	A,(HL+)
	LD	D,(HL)
	LD	E,A
	LDA	HL,2(SP)
	LD	A,(HL)
	LD	(DE),A
	RET
_globals:

	LD	A,(_g)
	LD	E,A
	LD	A,(_h)
	XOR	E
	JR	NZ,.14
	LD	HL,#1
	JR	.13
.14:

	LD	A,(_u)
	LD	E,A
	LD	A,(_v)
	XOR	E
	JR	Z,.15
	LD	HL,#2
	JR	.13
.15:

	LD	HL,#0
.13:

	RET
_bytes:
	LDA	HL,2(SP)
	LD	C,(HL)
	INC	HL
	LD	B,(HL)

	LD	A,(_sum)
	LD	E,A
	LD	A,(_step)
	ADD	A,E
	LD	(_sum),A
	LD	A,(_mask)
	AND	#15
	LD	(_mask),A
	LD	A,(BC)
	INC	A
	LD	(BC),A
	LD	A,(_sum)
	INC	A
	LD	(_sum),A
	RET
	.area	_DATA
	.globl	_g
	.area	_BSS
_g:
	.ds	1
	.globl	_h
_h:
	.ds	1
	.globl	_u
_u:
	.ds	1
	.globl	_v
_v:
	.ds	1
	.globl	_copy
	.globl	_compare
	.globl	_same
	.globl	_mixed
	.globl	_put
	.globl	_globals
	.globl	_sum
_sum:
	.ds	1
	.globl	_step
_step:
	.ds	1
	.globl	_mask
_mask:
	.ds	1
	.globl	_bytes

; 0 error(s) in compilation
; literal pool : 0
; global pool : 308
