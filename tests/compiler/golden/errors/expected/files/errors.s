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
; int 9bad;
;     ^
; ******  missing semicolon  ******
; int dup, dup;
;             ^
; ******  already defined  ******
; dup
; int size[n];
;          ^
; ******  must be constant  ******
; int size[n];
;          ^
; ******  missing bracket  ******
; ]
; int size[n];
;          ^
; ******  missing semicolon  ******
; int neg[-4];
;           ^
; ******  negative size illegal  ******
_f:

; int f(int a, b)
;              ^
; ******  illegal argument type  ******
; int f(int a, b)
;               ^
; ******  function requires compound statement  ******
; int f(int a, b)
;               ^
; ******  invalid expression  ******
	LD	HL,#0
; {
; ^
; ******  missing semicolon  ******
.1:

	RET
; 	return a;
; 	^
; ******  missing return type for function call  ******
; 	return a;
; 	       ^
; ******  missing semicolon  ******
; }
; ^
; ******  missing return type for function call  ******
; }
; ^
; ******  illegal symbol name  ******
; }
; ^
; ******  missing semicolon  ******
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
; 	do a = 1; until (a);
; 	          ^
; ******  missing semicolon  ******
; 	case 1: a = 2;
; 	    ^
; ******  no active do/for/while/switch  ******
; 	case 1: a = 2;
; 	    ^
; ******  no active switch  ******
	LD	HL,#1
; 	case 1: a = 2;
; 	      ^
; ******  missing semicolon  ******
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

; 	switch (a) { case x: break; case 2 a = 1; }
; 	                  ^
; ******  missing colon  ******
; 	switch (a) { case x: break; case 2 a = 1; }
; 	                   ^
; ******  undeclared variable  ******
	LD	HL,#_x
; 	switch (a) { case x: break; case 2 a = 1; }
; 	                   ^
; ******  missing semicolon  ******
	LD	HL,#4
	ADD	HL,SP
	PUSH	HL
	LD	HL,#6
	ADD	HL,SP
	CALL	.gint
	LD	A,H
	OR	L
	JP	Z,.13
	LD	HL,#1
	JP	.14
.13:

; 	a = a ? 1 ;
; 	          ^
; ******  missing colon  ******
	POP	DE
	CALL	.pint
	LD	HL,#3
; 	3 = a;
; 	   ^
; ******  must be lvalue  ******
; 	3 = a;
; 	    ^
; ******  missing semicolon  ******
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
	LD	HL,#; 	a = sizeof(st) + sizeof(none) + sizeof(1);
; 	             ^
; ******  sizeof local static  ******
12
	PUSH	HL
	LD	HL,#; 	a = sizeof(st) + sizeof(none) + sizeof(1);
; 	                            ^
; ******  sizeof undeclared variable  ******
0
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
; 	l = 1;
; 	^
; ******  missing semicolon  ******
.15:

	LD	HL,#1
	LD	A,H
	OR	L
	JP	Z,.16
	LD	HL,#.17
	PUSH	HL
	LD	HL,#6
	ADD	HL,SP
	CALL	.gint
	JP	.case
.19:

	JP	.18
	JP	.18
	.area	_DATA
.17:

	.dw	.19,0
	.area	_CODE
.18:

; 	while (1) { switch (a) { default: break; } case 3: ; }
; 	                                               ^
; ******  no active switch  ******
	LD	HL,#3
; 	while (1) { switch (a) { default: break; } case 3: ; }
; 	                                                 ^
; ******  missing semicolon  ******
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
	JP	.15
.16:

	LDA	SP,-2(SP)
; int last()
;         ^
; ******  missing semicolon  ******
	LD	HL,#1
	LD	A,H
	OR	L
	JP	Z,.20
.20:

	LDA	SP,2(SP)
	JP	.11
	.area	_DATA
.10:

	.dw	0,.12
	.dw	.11,0
	.area	_CODE
.11:

.5:

	LDA	SP,2(SP)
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
_return:
	.ds	2
	.globl	_g
	.globl	_h
	.globl	_body
	.globl	_stmts
	.globl	_x
; 
; ^
; ******  missing closing bracket  ******

; 47 error(s) in compilation
; literal pool : 0
; global pool : 220
