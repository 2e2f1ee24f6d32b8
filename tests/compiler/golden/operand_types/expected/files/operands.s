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

	.title	operands
	.module	operands

	.area	_CODE
_f:

	LD	HL,#2
	ADD	HL,SP
	CALL	.gint
	JP	.1
.1:

	RET
_main:

		LD	HL,(_p)
	PUSH	HL
		LD	HL,(_q)
	POP	DE
	CALL	.eq
	PUSH	HL
	LD	HL,#1
	POP	DE
	ADD	HL,DE
	LD	(_n),HL
		LD	HL,(_p)
	CALL	.lneg
	PUSH	HL
	LD	HL,#1
	POP	DE
	ADD	HL,DE
	LD	(_n),HL
		LD	HL,(_p)
	LD	A,H
	OR	L
	JP	Z,.3
		LD	HL,(_q)
.3:

	CALL	.bool
	PUSH	HL
	LD	HL,#1
	POP	DE
	ADD	HL,DE
	LD	(_n),HL
		LD	HL,(_n)
	PUSH	HL
		LD	HL,(_p)
	PUSH	HL
		LD	HL,(_q)
	POP	DE
	CALL	.ult
	POP	DE
	ADD	HL,DE
	LD	(_n),HL
		LD	HL,(_p)
	PUSH	HL
	LD	HL,#1
	POP	DE
	CALL	.and
	PUSH	HL
	LD	HL,#1
	POP	DE
	ADD	HL,DE
	LD	(_n),HL
		LD	HL,(_c)
	LD	A,H
	OR	L
	JP	Z,.4
		LD	HL,(_p)
	JP	.5
.4:

		LD	HL,(_q)
.5:

	PUSH	HL
	LD	HL,#1
	ADD	HL,HL
	POP	DE
	ADD	HL,DE
	LD	(_p),HL
		LD	HL,(_p)
	LD	A,H
	OR	L
	JP	Z,.6
	LD	HL,#1
	JP	.7
.6:

	LD	HL,#2
.7:

	PUSH	HL
	LD	HL,#1
	POP	DE
	ADD	HL,DE
	LD	(_n),HL
		LD	HL,(_c)
	LD	A,H
	OR	L
	JP	Z,.8
		LD	HL,(_s)
	JP	.9
.8:

		LD	HL,(_t)
.9:

	CALL	.gchar
	LD	(_n),HL
		LD	HL,(_p)
	PUSH	HL
	LD	HL,#1
	ADD	HL,HL
	POP	DE
	ADD	HL,DE
	PUSH	HL
	LD	HL,#2
	ADD	HL,HL
	POP	DE
	ADD	HL,DE
	CALL	.gint
	LD	(_n),HL
	LD	HL,#1
	PUSH	HL
	LD	A,#1
	CALL	_f
	LDA	SP,2(SP)
	PUSH	HL
	LD	HL,#2
	EX	(SP),HL
	PUSH	HL
	LD	A,#1
	LD	HL,#$+5
	EX	(SP),HL
	JP	(HL)
	LDA	SP,2(SP)
	LD	(_n),HL
		LD	HL,(_n)
	JP	.2
.2:

	RET
	.area	_DATA
	.globl	_p
	.area	_BSS
_p:
	.ds	2
	.globl	_q
_q:
	.ds	2
	.globl	_n
_n:
	.ds	2
	.globl	_c
_c:
	.ds	2
	.globl	_s
_s:
	.ds	2
	.globl	_t
_t:
	.ds	2
	.globl	_f
	.globl	_main

; 0 error(s) in compilation
; literal pool : 0
; global pool : 176
