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

	.title	bad
	.module	bad

	.area	_CODE
_main:

		LD	HL,(_a)
	JP	.1
; int main() { return a }
;                       ^
; ******  missing semicolon  ******
.1:

	RET
	.area	_DATA
	.globl	_a
	.area	_BSS
_a:
	.ds	2
	.globl	_main

; 1 error(s) in compilation
; literal pool : 0
; global pool : 44
