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

	.title	errors
	.module	errors

	.area	_CODE
; int 9bad;
;     ^
; ******  illegal symbol name  ******
; int size[n];
;          ^
; ******  must be constant  ******
; int neg[-4];
;           ^
; ******  negative size illegal  ******
_f:

; int f(int a, b)
;              ^
; ******  illegal argument type  ******
	LD	HL,#2
	ADD	HL,SP
	CALL	.gint
	JP	.1
.1:

	RET
_g:

; int g(int a int b) { return 0; }
;             ^
; ******  expected comma  ******
	LD	HL,#0
	JP	.2
.2:

	RET
; h() { return 1; }
; ^
; ******  missing return type for function call  ******
_h:

	LD	HL,#1
	JP	.3
.3:

	RET
_body:

; int body() return 2;
;            ^
; ******  function requires compound statement  ******
	LD	HL,#2
	JP	.4
.4:

	RET
_stmts:

	LDA	SP,-2(SP)
	.area	_BSS
.6:
	.local	_stmts._st
_stmts._st:
	.ds	2
	.area	_CODE
.7:

	LD	HL,#4
	ADD	HL,SP
	PUSH	HL
	LD	HL,#1
	POP	DE
	CALL	.pint
; 	do a = 1; until (a);
; 	          ^
; ******  missing while  ******
; 	case 1: a = 2;
; 	    ^
; ******  no active do/for/while/switch  ******
	LD	HL,#4
	ADD	HL,SP
	PUSH	HL
	LD	HL,#2
	POP	DE
	CALL	.pint
; 	break;
; 	     ^
; ******  no active do/for/while/switch  ******
; 	continue;
; 	        ^
; ******  no active do/for/while  ******
	LD	HL,#.10
	PUSH	HL
	LD	HL,#6
	ADD	HL,SP
	CALL	.gint
	JP	.case
; 	switch (a) { case x: break; case 2 a = 1; }
; 	                  ^
; ******  bad case label  ******
.12:

.13:

	JP	.11
.14:

; 	switch (a) { case x: break; case 2 a = 1; }
; 	                                   ^
; ******  missing colon  ******
	LD	HL,#4
	ADD	HL,SP
	PUSH	HL
	LD	HL,#1
	POP	DE
	CALL	.pint
	JP	.11
	.area	_DATA
.10:

	.dw	0,.12,2,.14
	.dw	.11,0
	.area	_CODE
.11:

	LD	HL,#4
	ADD	HL,SP
	PUSH	HL
	LD	HL,#6
	ADD	HL,SP
	CALL	.gint
	LD	A,H
	OR	L
	JP	Z,.15
	LD	HL,#1
	JP	.16
.15:

; 	a = a ? 1 ;
; 	          ^
; ******  missing colon  ******
	POP	DE
	CALL	.pint
	LD	HL,#3
; 	3 = a;
; 	   ^
; ******  must be lvalue  ******
	LD	HL,#4
	ADD	HL,SP
	PUSH	HL
	LD	HL,#3
; 	a = &3;
; 	      ^
; ******  illegal address  ******
	POP	DE
	CALL	.pint
	LD	HL,#4
	ADD	HL,SP
	PUSH	HL
	LD	HL,#2
	ADD	HL,SP
; 	a = l[1];
; 	      ^
; ******  can't subscript  ******
	PUSH	HL
	LD	HL,#1
	ADD	HL,HL
	POP	DE
	ADD	HL,DE
	CALL	.gint
	POP	DE
	CALL	.pint
	LD	HL,#4
	ADD	HL,SP
	PUSH	HL
	LD	HL,#6
	ADD	HL,SP
	CALL	.gint
	PUSH	HL
	LD	HL,#1
	POP	DE
	ADD	HL,DE
; 	a = (a + 1;
; 	          ^
; ******  missing bracket  ******
; )
	POP	DE
	CALL	.pint
	LD	HL,#4
	ADD	HL,SP
	PUSH	HL
	LD	HL,#6
	ADD	HL,SP
	CALL	.gint
	POP	DE
	CALL	.pint
; 	a = nothing;
; 	^
; ******  missing semicolon  ******
	LD	HL,#4
	ADD	HL,SP
	PUSH	HL
; 	a = );
; 	    ^
; ******  invalid expression  ******
	LD	HL,#0
	POP	DE
	CALL	.pint
	LD	HL,#4
	ADD	HL,SP
	PUSH	HL
; 	a = sizeof(st) + sizeof(none) + sizeof(1);
; 	             ^
; ******  sizeof local static  ******
	LD	HL,#12
	PUSH	HL
	LD	HL,#0
	POP	DE
	ADD	HL,DE
	PUSH	HL
	LD	HL,#2
	POP	DE
	ADD	HL,DE
	POP	DE
	CALL	.pint
	LD	HL,#4
	ADD	HL,SP
	PUSH	HL
; 	a = 'x
; 	      ^
; ******  missing quote  ******
	LD	HL,#120
	POP	DE
	CALL	.pint
.17:

	LD	HL,#1
	LD	A,H
	OR	L
	JP	Z,.18
	LD	HL,#.19
	PUSH	HL
	LD	HL,#6
	ADD	HL,SP
	CALL	.gint
	JP	.case
.21:

	JP	.20
	JP	.20
	.area	_DATA
.19:

	.dw	.21,0
	.area	_CODE
.20:

; 	while (1) { switch (a) { default: break; } case 3: ; }
; 	                                               ^
; ******  no active switch  ******
	JP	.17
.18:

	LD	HL,#4
	ADD	HL,SP
	PUSH	HL
	LD	HL,#1
	PUSH	HL
	LD	A,#1
	CALL	_f
	LDA	SP,2(SP)
; 	a = f(1)[2];
; 	         ^
; ******  can't subscript  ******
	POP	DE
	CALL	.pint
.5:

	LDA	SP,2(SP)
	RET
_last:

	LD	HL,#1
	LD	A,H
	OR	L
	JP	Z,.23
.23:

.22:

	RET
	.area	_DATA
	.globl	_dup
	.area	_BSS
_dup:
	.ds	2
	.globl	_size
_size:
	.ds	2
	.globl	_neg
_neg:
	.ds	8
	.globl	_f
	.globl	_g
	.local	_h
	.globl	_body
	.globl	_stmts
	.globl	_last
; 
; ^
; ******  missing closing bracket  ******

; 25 error(s) in compilation
; literal pool : 0
; global pool : 198
