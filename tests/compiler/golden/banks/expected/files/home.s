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

	.title	home
	.module	home

	.area	_CODE
	.area	_HOME
	.area	_CODE
	.area	_DATA
_limit:
	.dw	99
	.area	_CODE
_record:

	.area	_BSS
.2:
	.local	_record._calls
_record._calls:
	.ds	2
	.area	_CODE
	LD	HL,#.2
	PUSH	HL
	CALL	.gint
	INC	HL
	POP	DE
	CALL	.pint
	LD	HL,#2
	ADD	HL,SP
	CALL	.gint
	PUSH	HL
		LD	HL,(_best)
	POP	DE
	CALL	.gt
	LD	A,H
	OR	L
	JP	Z,.3
	LD	HL,#2
	ADD	HL,SP
	CALL	.gint
	LD	(_best),HL
.3:

	LD	HL,#bank(_best)
	PUSH	HL
	LD	HL,#1
	POP	DE
	ADD	HL,DE
	PUSH	HL
	LD	HL,#bank(_limit)
	POP	DE
	ADD	HL,DE
	PUSH	HL
	LD	HL,#bank(_record)
	POP	DE
	ADD	HL,DE
	JP	.1
.1:

	RET
	.area	_DATA
	.globl	_best
	.area	_SRAM_1
_best:
	.ds	2
	.local	_names
_names:
	.ds	12
	.globl	_limit
	.globl	_record

; 0 error(s) in compilation
; literal pool : 0
; global pool : 88
