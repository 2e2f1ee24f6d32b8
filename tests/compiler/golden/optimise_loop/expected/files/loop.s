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

	.title	loop
	.module	loop

	.area	_CODE
_sum:

	LDA	SP,-4(SP)
	LDA	HL,0(SP)
	LD	(HL),#0
	INC	HL
	LD	(HL),#0
	LD	C,#0
	LD	B,#0
	LD	A,C
	CP	#64
	JR	NC,.5
.4:

	LD	HL,#_buffer
	ADD	HL,BC
	LD	(HL),#1
	LDA	HL,0(SP)
	LD	A,(HL+)
	LD	D,(HL)
	LD	E,A
	LD	HL,#_buffer
	ADD	HL,BC
	LD	A,(HL)
	LD	L,A
	ADD	A,A
	SBC	A,A
	LD	H,A
	ADD	HL,DE
	LD	D,H
	LD	E,L
	LDA	HL,0(SP)
	LD	(HL),E
	INC	HL
	LD	(HL),D
	INC	BC
	LD	A,C
	CP	#64
	JR	C,.4
.5:

	LDA	HL,0(SP)
	LD	A,(HL)
	LD	L,A
	LD	H,#0
	LDA	SP,4(SP)
	RET
_count_down:
	LDA	HL,2(SP)
	LD	C,(HL)
	INC	HL
	LD	B,(HL)

	BIT	7,B
	JR	NZ,.8
.7b:
	LD	A,B
	OR	C
	JR	Z,.8
	DEC	BC
	BIT	7,B
	JR	Z,.7b
.8:

	RET
_ticks:

	LDA	SP,-4(SP)
	LDA	HL,0(SP)
	LD	(HL),#0
	INC	HL
	LD	(HL),#0
	LDA	HL,2(SP)
	LD	(HL),#0
	INC	HL
	LD	(HL),#0
	LDA	HL,3(SP)
	LD	A,(HL)
	XOR	#128
	CP	#132
	JR	C,.12
	JR	.13
.11:

	LDA	HL,2(SP)
	INC	(HL)
	JR	NZ,$+4
	INC	HL
	INC	(HL)
	LDA	HL,3(SP)
	LD	A,(HL)
	XOR	#128
	CP	#132
	JR	NC,.13
.12:

	CALL	_sum
	LD	D,H
	LD	E,L
	LDA	HL,6(SP)
	LD	A,(HL+)
	LD	H,(HL)
	LD	L,A
	LD	A,H
	XOR	#128
	LD	H,A
	LD	A,D
	XOR	#128
	LD	D,A
	LD	A,L
	SUB	E
	LD	A,H
	SBC	A,D
	JR	NC,.11
	LDA	HL,0(SP)
	INC	(HL)
	JR	NZ,$+4
	INC	HL
	INC	(HL)
	LDA	HL,2(SP)
	INC	(HL)
	JR	NZ,$+4
	INC	HL
	INC	(HL)
	LDA	HL,3(SP)
	LD	A,(HL)
	XOR	#128
	CP	#132
	JR	C,.12
.13:

	LDA	HL,0(SP)
	LD	A,(HL+)
	LD	H,(HL)
	LD	L,A
	LDA	SP,4(SP)
	RET
_lowest:

	LD	HL,#-308
	RET
_shift_down:

	LDA	SP,-2(SP)
	LD	C,#0
	LD	B,#0
	LD	A,C
	CP	#7
	JR	NC,.20
.19:

	LD	HL,#_table
	ADD	HL,BC
	ADD	HL,BC
	LD	D,H
	LD	E,L
	LD	HL,#(_table)+2
	ADD	HL,BC
	ADD	HL,BC
	LD	A,(HL+)
	LD	H,(HL)
	LD	L,A
	LD	(DE),A
	INC	DE
	LD	A,H
	LD	(DE),A
	INC	BC
	LD	A,C
	CP	#7
	JR	C,.19
.20:

	LDA	SP,2(SP)
	RET
_move:

	LDA	SP,-2(SP)
	LD	C,#0
	LD	B,#0
	LD	A,C
	CP	#8
	JR	C,.24
	JR	.25
.23:

	INC	BC
	LD	A,C
	CP	#8
	JR	NC,.25
.24:

	LD	H,B
	LD	L,C
	ADD	HL,HL
	ADD	HL,BC
	ADD	HL,HL
	LD	DE,#_objs
	ADD	HL,DE
	PUSH	HL
	LD	A,(HL+)
	LD	H,(HL)
	LD	L,A
	PUSH	HL
	LD	H,B
	LD	L,C
	ADD	HL,HL
	ADD	HL,BC
	ADD	HL,HL
	LD	DE,#(_objs)+4
	ADD	HL,DE
	LD	A,(HL)
	LD	L,A
	ADD	A,A
	SBC	A,A
	LD	H,A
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
	ADD	HL,HL
	ADD	HL,BC
	ADD	HL,HL
	LD	DE,#_objs
	ADD	HL,DE
	LD	A,(HL+)
	LD	H,(HL)
	LD	L,A
	LD	A,H
	XOR	#128
	LD	H,A
	LD	A,#150
	SUB	L
	LD	A,#128
	SBC	A,H
	JR	NC,.23
	LD	H,B
	LD	L,C
	ADD	HL,HL
	ADD	HL,BC
	ADD	HL,HL
	LD	DE,#(_objs)+4
	ADD	HL,DE
	PUSH	HL
	LD	H,B
	LD	L,C
	ADD	HL,HL
	ADD	HL,BC
	ADD	HL,HL
	LD	DE,#(_objs)+4
	ADD	HL,DE
	LD	A,(HL)
	LD	L,A
	ADD	A,A
	SBC	A,A
	LD	H,A
	XOR	A
	SUB	L
	LD	L,A
	POP	DE
	LD	A,L
	LD	(DE),A
	INC	BC
	LD	A,C
	CP	#8
	JR	C,.24
.25:

	LDA	SP,2(SP)
	RET
	.area	_DATA
	.globl	_buffer
	.area	_BSS
_buffer:
	.ds	64
	.globl	_sum
	.globl	_count_down
	.globl	_ticks
	.globl	_lowest
	.globl	_table
_table:
	.ds	16
	.globl	_shift_down
	.globl	_objs
_objs:
	.ds	48
	.globl	_move

; 0 error(s) in compilation
; literal pool : 0
; global pool : 198
