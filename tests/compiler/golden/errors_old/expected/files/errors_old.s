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

	.title	errors_old
	.module	errors_old

	.area	_CODE
; int 1x;
;     ^
; ******  illegal symbol name  ******
; f a, b) int a; { return a; }
;   ^
; ******  missing open paren  ******
_f:

	LD	HL,#4
	ADD	HL,SP
	CALL	.gint
	JP	.1
.1:

	RET
_g:

; g(a, 2, b) int a; int b; {}
;      ^
; ******  illegal argument name  ******
.2:

	RET
_h:

; h(a, b) int a; {}
;                ^
; ******  wrong number args  ******
.3:

	RET
_k:

; k(a) int a, c; {}
;             ^
; ******  missing semicolon  ******
.4:

	RET
_m:

; m(a b) int a; {}
;     ^
; ******  expected comma  ******
.5:

	RET
; f() {}
;  ^
; ******  already defined  ******
; f
_f:

.6:

	RET
_n:

; n(a, b) int a, c; {}
;                 ^
; ******  expecting argument name  ******
.7:

	RET
; *bad;
; ^
; ******  illegal function or declaration  ******
_p:

; p(a b) int a; int b; { return b; }
;     ^
; ******  expected comma  ******
	LD	HL,#2
	ADD	HL,SP
	CALL	.gint
	JP	.9
.9:

	RET
	.area	_DATA
	.globl	_f
	.globl	_g
	.globl	_h
	.globl	_k
	.globl	_m
	.globl	_n
	.globl	_p

; 10 error(s) in compilation
; literal pool : 0
; global pool : 154
