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

	.title	constants
	.module	constants

	.area	_CODE
_main:

	LD	HL,#31
	LD	(_n),HL
	LD	HL,#31
	LD	(_n),HL
	LD	HL,#31
	LD	(_n),HL
	LD	HL,#8
	LD	(_n),HL
	LD	HL,#17
	LD	(_n),HL
	LD	HL,#-32768
	LD	(_n),HL
	LD	HL,#32767
	LD	(_n),HL
	LD	HL,#1
	CALL	.neg
	LD	(_n),HL
	LD	HL,#10000
	LD	(_n),HL
	LD	HL,#0
	LD	(_n),HL
	LD	HL,#97
	LD	(_n),HL
	LD	HL,#10
	LD	(_n),HL
	LD	HL,#24930
	LD	(_n),HL
	LD	HL,#0
	LD	(_n),HL
	LD	HL,#92
	LD	(_n),HL
	LD	HL,#39
	LD	(_n),HL
	LD	HL,#0
	LD	(_n),HL
	LD	HL,#.0+0
	LD	(_s),HL
	LD	HL,#.0+3
	LD	(_s),HL
	LD	HL,#.0+6
	LD	(_s),HL
	LD	HL,#13
	LD	(_n),HL
	LD	HL,#12
	LD	(_n),HL
	LD	HL,#8
	LD	(_n),HL
	LD	HL,#113
	LD	(_n),HL
	LD	HL,#-5
	LD	(_n),HL
	LD	HL,#255
	LD	(_n),HL
	LD	HL,#.0+19
	LD	(_s),HL
	LD	HL,#2
	PUSH	HL
	LD	HL,#1
	POP	DE
	ADD	HL,DE
	PUSH	HL
	LD	HL,#2
	POP	DE
	ADD	HL,DE
	PUSH	HL
	LD	HL,#2
	POP	DE
	ADD	HL,DE
	LD	(_n),HL
		LD	HL,(_n)
	JP	.1
.1:

	RET
	.area	_DATA
.0:
	.db	97,98,0,99,100,0,116,97
	.db	98,9,104,101,114,101,34,113
	.db	34,0,0,13,12,8,113,0
	.globl	_n
	.area	_BSS
_n:
	.ds	2
	.globl	_s
_s:
	.ds	2
	.globl	_main

; 0 error(s) in compilation
; literal pool : 24
; global pool : 66
