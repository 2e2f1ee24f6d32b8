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

	.title	lines
	.module	lines

	.area	_CODE
; int lost                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                       
; ^
; ******  line too long  ******
	.area	_DATA
	.globl	_exact
	.area	_BSS
_exact:
	.ds	2
	.globl	_after
_after:
	.ds	2
	.globl	_crlf
_crlf:
	.ds	2
	.globl	_last
_last:
	.ds	2

; 1 error(s) in compilation
; literal pool : 0
; global pool : 88
