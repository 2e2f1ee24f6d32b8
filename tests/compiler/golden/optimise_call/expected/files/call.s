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

	.title	call
	.module	call

	.area	_CODE
_add:

	LDA	HL,4(SP)
	LD	A,(HL+)
	LD	D,(HL)
	LD	E,A
	LDA	HL,2(SP)
	LD	A,(HL+)
	LD	H,(HL)
	LD	L,A
	ADD	HL,DE
	DEC	HL
	RET
_twice:

	LDA	SP,-2(SP)
	LDA	HL,0(SP)
	PUSH	HL
	LDA	HL,6(SP)
	LD	A,(HL+)
	LD	H,(HL)
	LD	L,A
	PUSH	HL
	LDA	HL,8(SP)
	LD	A,(HL+)
	LD	H,(HL)
	LD	L,A
	PUSH	HL
	CALL	_add
	LDA	SP,4(SP)
	ADD	HL,HL
	POP	DE
	LD	A,L
	LD	(DE),A
	INC	DE
	LD	A,H
	LD	(DE),A
	PUSH	HL
	POP	HL
	LDA	HL,0(SP)
	LD	A,(HL+)
	LD	H,(HL)
	LD	L,A
	OR	#3
	LD	L,A
.2:

	LDA	SP,2(SP)
	RET
	.area	_DATA
	.globl	_add
	.globl	_twice

; 0 error(s) in compilation
; literal pool : 0
; global pool : 44
