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

	.title	values
	.module	values

	.area	_CODE
_stores:

	LD	HL,#300
	LD	A,L
	LD	(_u),A
		LD	A,(_u)
	LD	L,A
	LD	H,#0
	INC	HL
	LD	A,L
	LD	(_u),A
		LD	A,(_s)
	CALL	.sxt
	PUSH	HL
	LD	HL,#3
	POP	DE
	ADD	HL,DE
	LD	A,L
	LD	(_s),A
	LD	HL,#2
	ADD	HL,SP
	CALL	.gint
	PUSH	HL
		LD	A,(_u)
	LD	L,A
	LD	H,#0
	POP	DE
	CALL	.pchar
	LD	HL,#300
	LD	A,L
	LD	(_c),A
	LD	HL,#0
	LD	A,L
	LD	(_u),A
.2:

		LD	A,(_u)
	LD	L,A
	LD	H,#0
	PUSH	HL
	LD	HL,#10
	POP	DE
	CALL	.lt
	LD	A,H
	OR	L
	JP	NZ,.4
	JP	.5
.3:

		LD	A,(_u)
	LD	L,A
	LD	H,#0
	INC	HL
	LD	A,L
	LD	(_u),A
	JP	.2
.4:

		LD	A,(_s)
	CALL	.sxt
	DEC	HL
	LD	A,L
	LD	(_s),A
	INC	HL
	LD	HL,#2
	ADD	HL,SP
	CALL	.gint
	PUSH	HL
	LD	L,(HL)
	LD	H,#0
	INC	HL
	POP	DE
	CALL	.pchar
	JP	.3
.5:

	LD	HL,#0
	JP	.1
.1:

	RET
_values:

	LD	HL,#300
	LD	A,L
	LD	(_u),A
	LD	H,#0
	PUSH	HL
	LD	HL,#44
	POP	DE
	CALL	.eq
	LD	A,H
	OR	L
	JP	Z,.7
		LD	A,(_s)
	CALL	.sxt
	INC	HL
	LD	A,L
	LD	(_s),A
	LD	A,L
	CALL	.sxt
	JP	.6
.7:

.8:

	LD	HL,#2
	ADD	HL,SP
	CALL	.gint
	PUSH	HL
	LD	L,(HL)
	LD	H,#0
	INC	HL
	POP	DE
	CALL	.pchar
	LD	H,#0
	LD	A,H
	OR	L
	JP	Z,.9
	JP	.8
.9:

	LD	HL,#300
	LD	A,L
	LD	(_c),A
	PUSH	HL
		LD	A,(_u)
	LD	L,A
	LD	H,#0
	PUSH	HL
	LD	HL,#5
	POP	DE
	ADD	HL,DE
	LD	A,L
	LD	(_u),A
	LD	H,#0
	POP	DE
	ADD	HL,DE
	PUSH	HL
	LD	HL,#7
	LD	A,L
	LD	(_u),A
	LD	H,#0
	POP	DE
	ADD	HL,DE
	JP	.6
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
