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

	.title	labels
	.module	labels

	.area	_CODE
_f:

	JP	.3
.4:

; twice:
;       ^
; ******  already defined  ******
; twice
	LD	HL,#2
	ADD	HL,SP
	PUSH	HL
	LD	HL,#1
	POP	DE
	CALL	.pint
.5:

	LD	HL,#2
	ADD	HL,SP
	CALL	.gint
	LD	A,H
	OR	L
	JP	Z,.6
; 	while (a) { case 1: a = 0; }
; 	                ^
; ******  no active switch  ******
	LD	HL,#2
	ADD	HL,SP
	PUSH	HL
	LD	HL,#0
	POP	DE
	CALL	.pint
	JP	.5
.6:

	JP	.4
.1:

	RET
.3:

	JP	.2
; }
;  ^
; ******  undefined label  ******
	.area	_DATA
	.globl	_f

; 3 error(s) in compilation
; literal pool : 0
; global pool : 22
