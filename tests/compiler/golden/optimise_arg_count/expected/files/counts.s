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

	.title	counts
	.module	counts

	.area	_CODE
_calls:

	LDA	SP,-2(SP)
	LDA	HL,0(SP)
	PUSH	HL
	LDA	HL,6(SP)
	LD	A,(HL+)
	LD	H,(HL)
	LD	L,A
	PUSH	HL
	LD	HL,#2
	PUSH	HL
	CALL	_add
	LDA	SP,4(SP)
	POP	DE
	LD	A,L
	LD	(DE),A
	INC	DE
	LD	A,H
	LD	(DE),A
	LDA	HL,0(SP)
	PUSH	HL
	LDA	HL,2(SP)
	LD	A,(HL+)
	LD	H,(HL)
	LD	L,A
	PUSH	HL
	CALL	_none
	POP	DE
	ADD	HL,DE
	POP	DE
	LD	A,L
	LD	(DE),A
	INC	DE
	LD	A,H
	LD	(DE),A
	LDA	HL,0(SP)
	PUSH	HL
	LDA	HL,2(SP)
	LD	A,(HL+)
	LD	H,(HL)
	LD	L,A
	PUSH	HL
	LD	HL,#2
	PUSH	HL
	LDA	HL,10(SP)
	LD	A,(HL+)
	LD	H,(HL)
	LD	L,A
	PUSH	HL
	LDA	HL,8(SP)
	LD	A,(HL+)
	LD	H,(HL)
	LD	L,A
	PUSH	HL
	LD	A,#3
	CALL	_total
	LDA	SP,6(SP)
	POP	DE
	ADD	HL,DE
	POP	DE
	LD	A,L
	LD	(DE),A
	INC	DE
	LD	A,H
	LD	(DE),A
	LDA	HL,0(SP)
	PUSH	HL
	LDA	HL,2(SP)
	LD	A,(HL+)
	LD	H,(HL)
	LD	L,A
	PUSH	HL
	LDA	HL,8(SP)
	LD	A,(HL+)
	LD	H,(HL)
	LD	L,A
	PUSH	HL
	LD	A,#1
	CALL	_unknown
	LDA	SP,2(SP)
	POP	DE
	ADD	HL,DE
	POP	DE
	LD	A,L
	LD	(DE),A
	INC	DE
	LD	A,H
	LD	(DE),A
	LDA	HL,0(SP)
	PUSH	HL
	LDA	HL,2(SP)
	LD	A,(HL+)
	LD	H,(HL)
	LD	L,A
	PUSH	HL
	LD	HL,(_known)
	PUSH	HL
	LDA	HL,10(SP)
	LD	A,(HL+)
	LD	H,(HL)
	LD	L,A
	EX	(SP),HL
	PUSH	HL
	LD	HL,#$+5
	EX	(SP),HL
	JP	(HL)
	LDA	SP,2(SP)
	POP	DE
	ADD	HL,DE
	POP	DE
	LD	A,L
	LD	(DE),A
	INC	DE
	LD	A,H
	LD	(DE),A
	LDA	HL,0(SP)
	PUSH	HL
	LDA	HL,2(SP)
	LD	A,(HL+)
	LD	H,(HL)
	LD	L,A
	PUSH	HL
	LD	HL,(_listed)
	PUSH	HL
	LD	HL,#1
	EX	(SP),HL
	PUSH	HL
	LDA	HL,12(SP)
	LD	A,(HL+)
	LD	H,(HL)
	LD	L,A
	EX	(SP),HL
	PUSH	HL
	LD	A,#2
	LD	HL,#$+5
	EX	(SP),HL
	JP	(HL)
	LDA	SP,4(SP)
	POP	DE
	ADD	HL,DE
	POP	DE
	LD	A,L
	LD	(DE),A
	INC	DE
	LD	A,H
	LD	(DE),A
	LDA	HL,0(SP)
	PUSH	HL
	LDA	HL,2(SP)
	LD	A,(HL+)
	LD	H,(HL)
	LD	L,A
	PUSH	HL
	LD	HL,(_open_ended)
	PUSH	HL
	LDA	HL,10(SP)
	LD	A,(HL+)
	LD	H,(HL)
	LD	L,A
	EX	(SP),HL
	PUSH	HL
	LD	A,#1
	LD	HL,#$+5
	EX	(SP),HL
	JP	(HL)
	LDA	SP,2(SP)
	POP	DE
	ADD	HL,DE
	POP	DE
	LD	A,L
	LD	(DE),A
	INC	DE
	LD	A,H
	LD	(DE),A
	LDA	HL,0(SP)
	LD	A,(HL+)
	LD	H,(HL)
	LD	L,A
	PUSH	HL
	LDA	HL,6(SP)
	LD	A,(HL+)
	LD	H,(HL)
	LD	L,A
	PUSH	HL
	LD	A,#1
	CALL	_later
	LDA	SP,2(SP)
	POP	DE
	ADD	HL,DE
	LDA	SP,2(SP)
	RET
_defined:

	LD	HL,#1
	RET
_after:

	LD	HL,#1
	RET
	.area	_DATA
	.globl	_add
	.globl	_total
	.globl	_unknown
	.globl	_none
	.globl	_known
	.area	_BSS
_known:
	.ds	2
	.globl	_listed
_listed:
	.ds	2
	.globl	_open_ended
_open_ended:
	.ds	2
	.globl	_calls
	.globl	_later
	.globl	_defined
	.globl	_after

; 0 error(s) in compilation
; literal pool : 0
; global pool : 242
