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

	.title	oldstyle
	.module	oldstyle

	.area	_CODE
_add:

	LD	HL,#4
	ADD	HL,SP
	CALL	.gint
	PUSH	HL
	LD	HL,#4
	ADD	HL,SP
	CALL	.gint
	CALL	.gchar
	POP	DE
	ADD	HL,DE
	JP	.1
.1:

	RET
_nothing:

	JP	.2
.2:

	RET
	.area	_DATA
	.globl	_total
	.area	_BSS
_total:
	.ds	2
	.globl	_add
	.globl	_nothing
	.globl	_x
_x:
	.ds	2
	.globl	_y
_y:
	.ds	2

; 0 error(s) in compilation
; literal pool : 0
; global pool : 110
