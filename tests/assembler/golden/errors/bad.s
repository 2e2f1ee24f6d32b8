; Each line below holds one fault; none may leave an object behind.
	.area	_CODE
	FOO	A
	.blah	1
	LD	(HL),(HL)
	LD	A,#256
	LD	A,#-129
	LD	HL,#65536
	JR	far
	JR	0x1234
twice:
twice:
	LD	HL,#_ext*2
	LD	HL,#twice+twice
	.db	"open
	LDH	A,(0x1234)
	BIT	8,A
	RST	0x09
	ADD	SP,#128
	.org	5
	.ds	later
	LD	A,#5/0
	LD	A,#(1+2
	JP	NZ
	PUSH	SP
	LD	A,#0x1FFFF
	LD	A,#12ab
	.area	_X (FOO)
	.db	1,,2
	POP
	LDA	SP,_ext(SP)
	INC	(BC)
	EX	DE,HL
	JP	PO,0
later:
	.ds	100
	.ds	40
far:
	NOP
