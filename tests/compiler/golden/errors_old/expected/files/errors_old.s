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
; int 1x;
;     ^
; ******  missing semicolon  ******
; f a, b) int a; { return a; }
;   ^
; ******  missing open paren  ******
_f:

; f a, b) int a; { return a; }
;                ^
; ******  wrong number args  ******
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
; m(a b) int a; {}
; ^
; ******  function requires compound statement  ******
	LD	HL,#2
	ADD	HL,SP
	CALL	.gint
	PUSH	HL
; m(a b) int a; {}
;     ^
; ******  missing bracket  ******
; )
	LD	A,#1
	CALL	_m
	LDA	SP,2(SP)
; m(a b) int a; {}
;     ^
; ******  missing semicolon  ******
.4:

	RET
; f() {}
;  ^
; ******  already defined  ******
; f
_f:

.5:

	RET
_n:

; n(a, b) int a, c; {}
;                 ^
; ******  expecting argument name  ******
.6:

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
	JP	.8
.8:

	RET
	.area	_DATA
	.globl	_f
	.globl	_g
	.globl	_h
	.globl	_k
	.globl	_m
	.globl	_n
	.globl	_p

; 14 error(s) in compilation
; literal pool : 0
; global pool : 154
