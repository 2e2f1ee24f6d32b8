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

	.title	initialisers
	.module	initialisers

	.area	_CODE
	.area	_INITIALIZER
	.dw	5
	.area	_INITIALIZED
_n:
	.ds	2
	.area	_CODE
	.area	_INITIALIZER
	.dw	-1
	.area	_INITIALIZED
_m:
	.ds	2
	.area	_CODE
	.area	_INITIALIZER
	.db	1,255,128
	.area	_INITIALIZED
_bytes:
	.ds	3
	.area	_CODE
	.area	_DATA
_table:
	.dw	1,2,3,4,5,6,7,8
	.dw	9,0
	.area	_CODE
	.area	_INITIALIZER
	.db	111,107,0
	.area	_INITIALIZED
_text:
	.ds	3
	.area	_CODE
	.area	_INITIALIZER
	.dw	.0,.0+2,0
	.area	_INITIALIZED
_names:
	.ds	6
	.area	_CODE
	.area	_INITIALIZER
	.dw	_table+4
	.area	_INITIALIZED
_at:
	.ds	2
	.area	_CODE
_f:

	.area	_INITIALIZER
	.dw	3
	.area	_INITIALIZED
.2:
	.local	_f._calls
_f._calls:
	.ds	2
	.area	_CODE
	.area	_DATA
.3:
	.local	_f._steps
_f._steps:
	.db	1,2
	.area	_CODE
	LDA	SP,-6(SP)
	LD	HL,#0
	ADD	HL,SP
	PUSH	HL
	LD	HL,#10
	ADD	HL,SP
	CALL	.gint
	POP	DE
	CALL	.pint
	LD	HL,#2
	ADD	HL,SP
	LD	BC,#4
.4:

	XOR	A
	LD	(HL+),A
	DEC	BC
	LD	A,B
	OR	C
	JP	NZ,.4
	LDA	SP,-4(SP)
	LD	HL,#0
	ADD	HL,SP
	PUSH	HL
	LD	HL,#1
	POP	DE
	CALL	.pint
	LD	HL,#2
	ADD	HL,SP
	PUSH	HL
	LD	HL,#2
	POP	DE
	CALL	.pint
	LDA	SP,-4(SP)
	LD	HL,#0
	ADD	HL,SP
	LD	D,H
	LD	E,L
	LD	HL,#.0+5
	LD	BC,#3
.5:

	LD	A,(HL+)
	LD	(DE),A
	INC	DE
	DEC	BC
	LD	A,B
	OR	C
	JP	NZ,.5
	LD	H,D
	LD	L,E
	LD	BC,#1
.6:

	XOR	A
	LD	(HL+),A
	DEC	BC
	LD	A,B
	OR	C
	JP	NZ,.6
	LDA	SP,-2(SP)
	LD	HL,#0
	ADD	HL,SP
	PUSH	HL
	LD	HL,#20
	ADD	HL,SP
	CALL	.gint
	PUSH	HL
	LD	HL,#1
	POP	DE
	ADD	HL,DE
	POP	DE
	CALL	.pint
	LD	HL,#0
	ADD	HL,SP
	CALL	.gint
	PUSH	HL
	LD	HL,#.2
	CALL	.gint
	POP	DE
	ADD	HL,DE
	PUSH	HL
	LD	HL,#.3
	PUSH	HL
	LD	HL,#1
	POP	DE
	ADD	HL,DE
	CALL	.gchar
	POP	DE
	ADD	HL,DE
	PUSH	HL
	LD	HL,#12
	ADD	HL,SP
	PUSH	HL
	LD	HL,#0
	ADD	HL,HL
	POP	DE
	ADD	HL,DE
	CALL	.gint
	POP	DE
	ADD	HL,DE
	PUSH	HL
	LD	HL,#8
	ADD	HL,SP
	PUSH	HL
	LD	HL,#1
	ADD	HL,HL
	POP	DE
	ADD	HL,DE
	CALL	.gint
	POP	DE
	ADD	HL,DE
	PUSH	HL
	LD	HL,#4
	ADD	HL,SP
	PUSH	HL
	LD	HL,#0
	POP	DE
	ADD	HL,DE
	CALL	.gchar
	POP	DE
	ADD	HL,DE
	JP	.1
.1:

	LDA	SP,16(SP)
	RET
	.area	_DATA
.0:
	.db	97,0,98,99,0,97,98,0
	.globl	_n
	.globl	_m
	.globl	_bytes
	.globl	_table
	.globl	_text
	.globl	_names
	.globl	_at
	.globl	_f

; 0 error(s) in compilation
; literal pool : 8
; global pool : 176
