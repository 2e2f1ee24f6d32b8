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

	.title	globals
	.module	globals

	.area	_CODE
_main:

		LD	HL,(_a_name_longer_than_sixteen_chars)
	PUSH	HL
		LD	HL,(_name_of_16_chars)
	POP	DE
	ADD	HL,DE
	JP	.1
.1:

	RET
	.area	_DATA
	.globl	_a
	.area	_BSS
_a:
	.ds	2
	.globl	_b
_b:
	.ds	20
	.globl	_c
_c:
	.ds	1
	.globl	_s
_s:
	.ds	2
	.globl	_buf
_buf:
	.ds	5
	.globl	_ip
_ip:
	.ds	2
	.globl	_empty
_empty:
	.ds	2
	.local	_hidden
_hidden:
	.ds	2
	.local	_counter
_counter:
	.ds	2
	.globl	_outside
	.globl	_ext
	.globl	_nothing
_nothing:
	.ds	2
	.globl	_name_of_16_chars
_name_of_16_chars:
	.ds	2
	.globl	_a_name_longer_than_sixteen_chars
_a_name_longer_than_sixteen_chars:
	.ds	2
	.globl	_a_name_longer_than_sixteen_xx
_a_name_longer_than_sixteen_xx:
	.ds	2
	.globl	_main

; 0 error(s) in compilation
; literal pool : 0
; global pool : 352
