; Character classes, called as C functions: c is an int, a character 0-255 or EOF. The
; classes are those of ASCII: a value from 128 up (and EOF) is in none of them. Each test
; looks up one table byte of class bits and gives 1 or 0.

	.module	ctype
	.area	_HOME		; a home module: the linker keeps it in bank 0
	.area	_CODE
	.globl	_isdigit, _isalpha, _isalnum, _isspace, _isupper, _islower, _isxdigit
	.globl	_ispunct, _isprint, _isgraph, _iscntrl, _isblank, _toupper, _tolower

DIGIT	=	0x01
UPPER	=	0x02
LOWER	=	0x04
SPACE	=	0x08		; ' ' \t \n \v \f \r
PUNCT	=	0x10
HEX	=	0x20		; a-f A-F (the digits are DIGIT)
BLANK	=	0x40		; ' ' and \t
CNTRL	=	0x80

_isdigit:
	ld	b,#DIGIT
	jr	.ct_test
_isalpha:
	ld	b,#UPPER|LOWER
	jr	.ct_test
_isalnum:
	ld	b,#DIGIT|UPPER|LOWER
	jr	.ct_test
_isspace:
	ld	b,#SPACE
	jr	.ct_test
_isupper:
	ld	b,#UPPER
	jr	.ct_test
_islower:
	ld	b,#LOWER
	jr	.ct_test
_isxdigit:
	ld	b,#DIGIT|HEX
	jr	.ct_test
_ispunct:
	ld	b,#PUNCT
	jr	.ct_test
_isgraph:
	ld	b,#DIGIT|UPPER|LOWER|PUNCT
	jr	.ct_test
_iscntrl:
	ld	b,#CNTRL
	jr	.ct_test
_isblank:
	ld	b,#BLANK
	jr	.ct_test
_isprint:				; whatever is not a control character
	lda	hl,2(sp)
	ld	a,(hl+)
	ld	c,a
	call	.ct_class
	or	a
	jr	z,.ct_no		; EOF, or 128 and up
	and	#CNTRL
	xor	#CNTRL
	jr	.ct_no
; HL = 1 when c (the argument) has one of the class bits of B, else 0.
.ct_test:
	lda	hl,2(sp)
	ld	a,(hl+)
	ld	c,a
	call	.ct_class
	and	b
.ct_no:
	ld	hl,#0
	ret	z
	inc	l
	ret

; A = the class bits of the character C whose high byte is (HL): 0 for EOF and from 128 up.
; Changes HL and DE.
.ct_class:
	ld	a,(hl)
	or	a
	jr	nz,.ct_none
	ld	a,c
	rla
	jr	c,.ct_none
	ld	e,c
	ld	d,#0
	ld	hl,#.ct_table
	add	hl,de
	ld	a,(hl)
	ret
.ct_none:
	xor	a
	ret

; toupper(c), tolower(c): the letter in the other case; any other value as it came.
_toupper:
	ld	b,#LOWER
	jr	.ct_case
_tolower:
	ld	b,#UPPER
.ct_case:
	lda	hl,2(sp)
	ld	a,(hl+)
	ld	c,a
	push	hl
	call	.ct_class
	pop	hl
	ld	h,(hl)
	ld	l,c
	and	b
	ret	z
	ld	a,l
	xor	#0x20			; the cases differ in bit 5 alone
	ld	l,a
	ret

	.area	_DATA
C_	=	CNTRL
CS	=	CNTRL|SPACE
CB	=	CNTRL|SPACE|BLANK
P_	=	PUNCT
D_	=	DIGIT
UX	=	UPPER|HEX
U_	=	UPPER
LX	=	LOWER|HEX
L_	=	LOWER
.ct_table:
	.db	C_,C_,C_,C_,C_,C_,C_,C_, C_,CB,CS,CS,CS,CS,C_,C_	; 00-0F
	.db	C_,C_,C_,C_,C_,C_,C_,C_, C_,C_,C_,C_,C_,C_,C_,C_	; 10-1F
	.db	SPACE|BLANK,P_,P_,P_,P_,P_,P_,P_, P_,P_,P_,P_,P_,P_,P_,P_ ; 20-2F
	.db	D_,D_,D_,D_,D_,D_,D_,D_, D_,D_,P_,P_,P_,P_,P_,P_	; 30-3F
	.db	P_,UX,UX,UX,UX,UX,UX,U_, U_,U_,U_,U_,U_,U_,U_,U_	; 40-4F
	.db	U_,U_,U_,U_,U_,U_,U_,U_, U_,U_,U_,P_,P_,P_,P_,P_	; 50-5F
	.db	P_,LX,LX,LX,LX,LX,LX,L_, L_,L_,L_,L_,L_,L_,L_,L_	; 60-6F
	.db	L_,L_,L_,L_,L_,L_,L_,L_, L_,L_,L_,P_,P_,P_,P_,C_	; 70-7F
