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

	.title	x
	.module	x

	.area	_CODE
; int x;
; int main() { return x }
; int main() { return x }
;         ^
; ******  missing semicolon  ******
	.area	_DATA
	.globl	_x
	.area	_BSS
_x:
	.ds	2
	.globl	_main
_main:
	.ds	2

; 1 error(s) in compilation
; literal pool : 0
; global pool : 44
