; Directives, equates, expressions and the splitting of text lines.
	.title	Directive test
	.module	dirs
SIZE	=	LATER - 2		; settled once LATER is known
LATER	=	0x10
	.globl	ANSWER, entry, table
ANSWER	=	6*7
	.area	_VEC (ABS)
	.org	0x40
	JP	entry			; the vector at 0x40
	.org	0x48
vec48:	RETI
	.area	_CODE (REL,CON)
entry::	LD	A,#SIZE
	ld	b,#'\''
	Ld	C,#';'			; a quoted semicolon is no comment
	JR	vec48 - 0x48 + 0x48 + (entry - entry)
	.area	_DATA
table:
	.ascii	"ABCDEFGHIJKLMNOPQRSTU"
	.asciz	"a\tb\n\\\"\x41\101"
	.byte	-1, 0xFF, 0b101, 'z', "ok"
	.word	table, $, ANSWER, -32768, 0xFFFF
	.blkb	3
	.area	_CODE
	LD	HL,#table+21
	RET
