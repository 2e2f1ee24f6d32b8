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

	.title	statements
	.module	statements

	.area	_CODE
_main:

		LD	HL,(_x)
	LD	A,H
	OR	L
	JP	Z,.2
	LD	HL,#1
	LD	(_x),HL
.2:

		LD	HL,(_x)
	LD	A,H
	OR	L
	JP	Z,.3
	LD	HL,#2
	LD	(_x),HL
	JP	.4
.3:

	LD	HL,#3
	LD	(_x),HL
.4:

.5:

	LD	HL,#1
	LD	A,H
	OR	L
	JP	Z,.6
		LD	HL,(_x)
	LD	A,H
	OR	L
	JP	Z,.7
	JP	.6
.7:

		LD	HL,(_x)
	PUSH	HL
	LD	HL,#1
	POP	DE
	ADD	HL,DE
	LD	(_x),HL
	JP	.5
.6:

.8:

		LD	HL,(_x)
	PUSH	HL
	LD	HL,#1
	POP	DE
	CALL	.sub
	LD	(_x),HL
.9:

		LD	HL,(_x)
	LD	A,H
	OR	L
	JP	NZ,.8
.10:

	LD	HL,#0
	LD	(_x),HL
.11:

		LD	HL,(_x)
	PUSH	HL
	LD	HL,#3
	POP	DE
	CALL	.lt
	LD	A,H
	OR	L
	JP	NZ,.13
	JP	.14
.12:

		LD	HL,(_x)
	INC	HL
	LD	(_x),HL
	DEC	HL
	JP	.11
.13:

	JP	.12
	JP	.12
.14:

.15:

.16:

.17:

	JP	.18
	JP	.17
.18:

.19:

		LD	HL,(_x)
	LD	A,H
	OR	L
	JP	NZ,.21
	JP	.22
.20:

.21:

	LD	HL,#0
	LD	(_x),HL
	JP	.19
.22:

		LD	HL,(_x)
	JP	.1
.1:

	RET
_empty:

.23:

	RET
	.area	_DATA
	.globl	_x
	.area	_BSS
_x:
	.ds	2
	.globl	_main
	.globl	_empty

; 0 error(s) in compilation
; literal pool : 0
; global pool : 66
