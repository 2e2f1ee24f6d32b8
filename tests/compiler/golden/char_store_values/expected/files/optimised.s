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

	.title	optimised
	.module	optimised

	.area	_CODE
_stores:
	LDA	HL,2(SP)
	LD	C,(HL)
	INC	HL
	LD	B,(HL)

	LD	HL,#300
	LD	A,L
	LD	(_u),A
	LD	A,(_u)
	INC	A
	LD	(_u),A
	LD	A,(_s)
	ADD	A,#3
	LD	(_s),A
	LD	D,B
	LD	E,C
	LD	A,(_u)
	LD	(DE),A
	LD	HL,#300
	LD	A,L
	LD	(_c),A
	LD	HL,#0
	LD	A,L
	LD	(_u),A
	LD	A,(_u)
	CP	#10
	JR	NC,.5
.4:

	LD	A,(_s)
	DEC	A
	LD	(_s),A
	LD	H,B
	LD	L,C
	INC	(HL)
	LD	A,(_u)
	INC	A
	LD	(_u),A
	LD	A,(_u)
	CP	#10
	JR	C,.4
.5:

	LD	HL,#0
	RET
_values:
	LDA	HL,2(SP)
	LD	C,(HL)
	INC	HL
	LD	B,(HL)

	LD	HL,#300
	LD	A,L
	LD	(_u),A
	LD	H,#0
	LD	A,L
	XOR	#44
	OR	H
	JR	NZ,.7
	LD	A,(_s)
	INC	A
	LD	L,A
	LD	(_s),A
	LD	A,L
	LD	L,A
	ADD	A,A
	SBC	A,A
	LD	H,A
	JR	.6
.7:

.8:

	LD	H,B
	LD	L,C
	INC	(HL)
	JR	NZ,.8
	LD	HL,#300
	LD	A,L
	LD	(_c),A
	PUSH	HL
	LD	A,(_u)
	LD	L,A
	LD	DE,#5
	LD	A,L
	ADD	A,E
	LD	L,A
	LD	(_u),A
	LD	H,#0
	POP	DE
	ADD	HL,DE
	LD	D,H
	LD	E,L
	LD	HL,#7
	LD	A,L
	LD	(_u),A
	LD	H,#0
	ADD	HL,DE
.6:

	RET
	.area	_DATA
	.globl	_u
	.area	_BSS
_u:
	.ds	1
	.globl	_s
_s:
	.ds	1
	.globl	_c
_c:
	.ds	1
	.globl	_stores
	.globl	_values

; 0 error(s) in compilation
; literal pool : 0
; global pool : 110
