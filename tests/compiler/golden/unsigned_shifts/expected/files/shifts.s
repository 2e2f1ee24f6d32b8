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

	.title	shifts
	.module	shifts

	.area	_CODE
_main:

		LD	HL,(_u)
	SRL	H
	RR	L
	SRL	H
	RR	L
	SRL	H
	RR	L
	LD	(_u),HL
		LD	HL,(_u)
	LD	A,L
	AND	#127
	LD	L,A
	LD	H,#0
	LD	(_u),HL
	LD	HL,#4
	PUSH	HL
		LD	HL,(_u)
	POP	DE
	ADD	HL,HL
	ADD	HL,HL
	LD	(_u),HL
		LD	HL,(_u)
	ADD	HL,HL
	ADD	HL,HL
	LD	(_u),HL
		LD	HL,(_i)
	SRL	H
	RR	L
	LD	(_u),HL
		LD	HL,(_u)
	LD	A,H
	RLCA
	AND	#1
	LD	L,A
	LD	H,#0
	LD	(_u),HL
		LD	HL,(_u)
	LD	A,H
	AND	#15
	LD	H,A
	LD	(_u),HL
		LD	HL,(_u)
	LD	H,L
	LD	L,#0
	LD	(_u),HL
		LD	HL,(_u)
	LD	L,H
	LD	H,#0
	LD	(_u),HL
		LD	HL,(_u)
	XOR	A
	ADD	HL,HL
	RLA
	ADD	HL,HL
	RLA
	ADD	HL,HL
	RLA
	LD	L,H
	LD	H,A
	LD	(_u),HL
		LD	HL,(_u)
	LD	A,H
	RLCA
	RLCA
	RLCA
	RLCA
	AND	#15
	LD	L,A
	LD	H,#0
	LD	(_u),HL
		LD	HL,(_u)
	ADD	HL,HL
	ADD	HL,HL
	ADD	HL,HL
	LD	(_u),HL
		LD	HL,(_p)
	PUSH	HL
	CALL	.gint
	SRL	H
	RR	L
	SRL	H
	RR	L
	POP	DE
	CALL	.pint
		LD	HL,(_p)
	PUSH	HL
	CALL	.gint
	LD	A,L
	AND	#15
	LD	L,A
	LD	H,#0
	POP	DE
	CALL	.pint
		LD	A,(_c)
	LD	L,A
	LD	H,#0
	SRL	L
	SRL	L
	LD	(_i),HL
		LD	A,(_c)
	LD	L,A
	LD	H,#0
	LD	A,L
	AND	#3
	LD	L,A
	LD	H,#0
	LD	(_i),HL
		LD	A,(_c)
	LD	L,A
	LD	H,#0
	LD	A,L
	SWAP	A
	AND	#15
	LD	L,A
	LD	(_i),HL
		LD	A,(_c)
	LD	L,A
	LD	H,#0
	LD	A,L
	RLCA
	RLCA
	AND	#3
	LD	L,A
	LD	(_i),HL
		LD	A,(_c)
	LD	L,A
	LD	H,#0
	LD	HL,#0
	LD	(_i),HL
		LD	A,(_c)
	LD	L,A
	LD	H,#0
	LD	(_i),HL
		LD	HL,(_i)
	ADD	HL,HL
	ADD	HL,HL
	LD	(_i),HL
		LD	HL,(_u)
	XOR	A
	SUB	L
	LD	L,A
	SBC	A,A
	SUB	H
	LD	H,A
	LD	(_i),HL
		LD	HL,(_i)
	PUSH	HL
	LD	HL,#8
	POP	DE
	CALL	.div
	LD	(_i),HL
		LD	HL,(_i)
	PUSH	HL
	LD	HL,#4
	POP	DE
	CALL	.mul
	LD	(_i),HL
		LD	HL,(_u)
	PUSH	HL
	LD	HL,#6
	POP	DE
	CALL	.udiv
	LD	(_i),HL
		LD	HL,(_u)
	PUSH	HL
	LD	HL,#0
	POP	DE
	CALL	.udiv
	PUSH	HL
	PUSH	DE
	POP	HL
	POP	DE
	LD	(_i),HL
	LD	HL,(_l+2)
	LD	D,H
	LD	E,L
	LD	HL,(_l)
	ADD	HL,HL
	RL	E
	RL	D
	ADD	HL,HL
	RL	E
	RL	D
	LD	(_l),HL
	LD	A,E
	LD	(_l+2),A
	LD	A,D
	LD	(_l+3),A
		LD	HL,(_i)
	CALL	.lsxt
	LD	D,H
	LD	E,L
	LD	HL,#0
	LD	(_l),HL
	LD	A,E
	LD	(_l+2),A
	LD	A,D
	LD	(_l+3),A
	LD	HL,(_l+2)
	LD	D,H
	LD	E,L
	LD	HL,(_l)
	LD	D,E
	LD	E,H
	LD	H,L
	LD	L,#0
	LD	(_l),HL
	LD	A,E
	LD	(_l+2),A
	LD	A,D
	LD	(_l+3),A
	LD	HL,(_ul+2)
	LD	D,H
	LD	E,L
	LD	HL,(_ul)
	LD	L,E
	LD	H,D
	LD	DE,#0
	LD	(_ul),HL
	LD	A,E
	LD	(_ul+2),A
	LD	A,D
	LD	(_ul+3),A
	LD	HL,(_ul+2)
	LD	D,H
	LD	E,L
	LD	HL,(_ul)
	SRL	D
	RR	E
	RR	H
	RR	L
	LD	(_ul),HL
	LD	A,E
	LD	(_ul+2),A
	LD	A,D
	LD	(_ul+3),A
	LD	HL,(_ul+2)
	LD	D,H
	LD	E,L
	LD	HL,(_ul)
	LD	H,#0
	LD	DE,#0
	LD	(_ul),HL
	LD	A,E
	LD	(_ul+2),A
	LD	A,D
	LD	(_ul+3),A
	LD	HL,(_ul+2)
	LD	D,H
	LD	E,L
	LD	HL,(_ul)
	LD	D,#0
	LD	(_ul),HL
	LD	A,E
	LD	(_ul+2),A
	LD	A,D
	LD	(_ul+3),A
	LD	HL,(_l+2)
	LD	D,H
	LD	E,L
	LD	HL,(_l)
	PUSH	DE
	PUSH	HL
	LD	HL,#4
	CALL	.lsxt
	CALL	.ldiv
	LD	(_l),HL
	LD	A,E
	LD	(_l+2),A
	LD	A,D
	LD	(_l+3),A
	LD	HL,#0
	JP	.1
.1:

	RET
	.area	_DATA
	.globl	_u
	.area	_BSS
_u:
	.ds	2
	.globl	_c
_c:
	.ds	1
	.globl	_i
_i:
	.ds	2
	.globl	_p
_p:
	.ds	2
	.globl	_l
_l:
	.ds	4
	.globl	_ul
_ul:
	.ds	4
	.globl	_main

; 0 error(s) in compilation
; literal pool : 0
; global pool : 154
