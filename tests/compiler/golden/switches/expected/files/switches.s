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

	.title	switches
	.module	switches

	.area	_CODE
_f:

	LD	HL,#.2
	PUSH	HL
	LD	HL,#4
	ADD	HL,SP
	CALL	.gint
	JP	.case
.4:

	LD	HL,#2
	ADD	HL,SP
	PUSH	HL
	LD	HL,#10
	POP	DE
	CALL	.pint
.5:

	LD	HL,#2
	ADD	HL,SP
	PUSH	HL
	LD	HL,#20
	POP	DE
	CALL	.pint
	JP	.3
.6:

.7:

	LD	HL,#4
	JP	.1
.8:

	LD	HL,#.9
	PUSH	HL
	LD	HL,#4
	ADD	HL,SP
	CALL	.gint
	JP	.case
.11:

	LD	HL,#2
	ADD	HL,SP
	PUSH	HL
	LD	HL,#0
	POP	DE
	CALL	.pint
.12:

	LD	HL,#2
	ADD	HL,SP
	PUSH	HL
	LD	HL,#1
	POP	DE
	CALL	.pint
	JP	.10
	.area	_DATA
.9:

	.dw	-5,.11
	.dw	.12,0
	.area	_CODE
.10:

	JP	.3
.13:

	LD	HL,#2
	ADD	HL,SP
	PUSH	HL
	LD	HL,#0
	POP	DE
	CALL	.pint
.14:

	JP	.3
	JP	.3
	.area	_DATA
.2:

	.dw	1,.4,2,.5,3,.6,4,.7
	.dw	97,.8,5,.14
	.dw	.13,0
	.area	_CODE
.3:

.15:

	LD	HL,#2
	ADD	HL,SP
	CALL	.gint
	LD	A,H
	OR	L
	JP	Z,.16
	LD	HL,#.17
	PUSH	HL
	LD	HL,#4
	ADD	HL,SP
	CALL	.gint
	JP	.case
.19:

	JP	.15
	JP	.18
	.area	_DATA
.17:

	.dw	0,.19
	.dw	.18,0
	.area	_CODE
.18:

	JP	.16
	JP	.15
.16:

	LD	HL,#.20
	PUSH	HL
	LD	HL,#4
	ADD	HL,SP
	CALL	.gint
	JP	.case
	JP	.21
	.area	_DATA
.20:

	.dw	.21,0
	.area	_CODE
.21:

	LD	HL,#2
	ADD	HL,SP
	CALL	.gint
	JP	.1
.1:

	RET
	.area	_DATA
	.globl	_f

; 0 error(s) in compilation
; literal pool : 0
; global pool : 22
