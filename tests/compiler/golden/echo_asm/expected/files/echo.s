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

	.title	echo
	.module	echo

	.area	_CODE
; int v;
; #asm
	NOP
  LD	A,#1
	; À la ligne
; int main()
_main:

; {
; 	if (v)
		LD	HL,(_v)
	LD	A,H
	OR	L
	JP	Z,.2
; 		v = 1;
	LD	HL,#1
	LD	(_v),HL
; 	v = 2;
.2:

	LD	HL,#2
	LD	(_v),HL
; #line 20 "café.c"
; #asm
	HALT
; 	return v;
		LD	HL,(_v)
	JP	.1
; }
.1:

	RET
	.area	_DATA
	.globl	_v
	.area	_BSS
_v:
	.ds	2
	.globl	_main

; 0 error(s) in compilation
; literal pool : 0
; global pool : 44
