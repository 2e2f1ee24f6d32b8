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

	.title	bytes
	.module	bytes

	.area	_CODE
_below_space:

	LDA	HL,2(SP)
	LD	B,(HL)
	LDA	SP,-3(SP)
	LDA	HL,0(SP)
	LD	(HL),#0
	INC	HL
	LD	(HL),#0
	LD	C,#0
	LD	A,C
	CP	B
	JR	C,.4
	JR	.5
.3:

	INC	C
	LD	A,C
	CP	B
	JR	NC,.5
.4:

	LD	DE,#_row
	LD	L,C
	LD	H,#0
	ADD	HL,DE
	LD	A,(HL)
	CP	#32
	JR	NC,.3
	LDA	HL,0(SP)
	INC	(HL)
	JR	NZ,$+4
	INC	HL
	INC	(HL)
	INC	C
	LD	A,C
	CP	B
	JR	C,.4
.5:

	LDA	HL,0(SP)
	LD	A,(HL+)
	LD	H,(HL)
	LD	L,A
	LDA	SP,3(SP)
	RET
_slow:

	LDA	SP,-3(SP)
	LDA	HL,0(SP)
	LD	(HL),#0
	INC	HL
	LD	(HL),#0
	LD	C,#0
	LD	A,C
	CP	#8
	JR	C,.10
	JR	.11
.9:

	INC	C
	LD	A,C
	CP	#8
	JR	NC,.11
.10:

	LD	DE,#_speed
	LD	L,C
	LD	H,#0
	ADD	HL,DE
	LD	A,(HL)
	XOR	#128
	CP	#126
	JR	C,.9
	LD	DE,#_speed
	LD	L,C
	LD	H,#0
	ADD	HL,DE
	LD	A,(HL)
	XOR	#128
	CP	#131
	JR	NC,.9
	LDA	HL,0(SP)
	INC	(HL)
	JR	NZ,$+4
	INC	HL
	INC	(HL)
	INC	C
	LD	A,C
	CP	#8
	JR	C,.10
.11:

	LDA	HL,0(SP)
	LD	A,(HL+)
	LD	H,(HL)
	LD	L,A
	LDA	SP,3(SP)
	RET
_length:

	LDA	SP,-2(SP)
	LD	HL,#_name
	LD	B,H
	LD	C,L
	LDA	SP,-2(SP)
	LDA	HL,0(SP)
	LD	(HL),#0
	INC	HL
	LD	(HL),#0
	LD	A,(BC)
	OR	A
	JR	Z,.16
.15b:
	LD	A,(BC)
	CP	#46
	JR	Z,.16
	LD	H,B
	LD	L,C
	INC	HL
	LD	B,H
	LD	C,L
	LDA	HL,0(SP)
	INC	(HL)
	JR	NZ,$+4
	INC	HL
	INC	(HL)
	LD	A,(BC)
	OR	A
	JR	NZ,.15b
.16:

	LDA	HL,0(SP)
	LD	A,(HL+)
	LD	H,(HL)
	LD	L,A
	LDA	SP,4(SP)
	RET
_clear:

	LDA	SP,-2(SP)
	LD	C,#0
	LD	B,#0
	LD	A,C
	CP	#20
	JR	NC,.22
.21:

	LD	HL,#_row
	ADD	HL,BC
	LD	(HL),#0
	INC	BC
	LD	A,C
	CP	#20
	JR	C,.21
.22:

	LDA	SP,2(SP)
	RET
_count_down:

	LDA	SP,-2(SP)
	LD	C,#8
	LD	B,#0
	LD	A,C
	CP	#1
	JR	C,.27
.26:

	LD	H,B
	LD	L,C
	DEC	HL
	LD	DE,#_speed
	ADD	HL,DE
	LD	D,H
	LD	E,L
	LD	A,C
	LD	(DE),A
	LD	(DE),A
	DEC	BC
	LD	A,C
	CP	#1
	JR	NC,.26
.27:

	LDA	SP,2(SP)
	RET
	.area	_DATA
	.globl	_row
	.area	_BSS
_row:
	.ds	20
	.globl	_speed
_speed:
	.ds	8
	.globl	_name
_name:
	.ds	12
	.globl	_below_space
	.globl	_slow
	.globl	_length
	.globl	_clear
	.globl	_count_down

; 0 error(s) in compilation
; literal pool : 0
; global pool : 176
