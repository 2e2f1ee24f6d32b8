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

	.title	save
	.module	save

	.area	_CODE
_count:

		LD	HL,(_counter)
	INC	HL
	LD	(_counter),HL
	JP	.1
.1:

	RET
	.area	_DATA
	.globl	_counter
	.area	_SRAM
_counter:
	.ds	2
	.globl	_count

; 0 error(s) in compilation
; literal pool : 0
; global pool : 44
