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

	.title	opt
	.module	opt

	.area	_CODE
	.area	_CODE_3
	.area	_DATA_3
_title:
	.db	102,97,114,0
	.area	_CODE_3
	.area	_DATA_3
_widths:
	.dw	8,16,32
	.area	_CODE_3
	.area	_DATA_3
_banks:
	.db	bank(_tiles),bank(_draw)+1,bank(_widths)
	.area	_CODE_3
	.area	_INITIALIZER
	.dw	5
	.area	_INITIALIZED
_score:
	.ds	2
	.area	_CODE_3
_level:

	LD	HL,#.2
	PUSH	HL
	LDA	HL,4(SP)
	LD	A,(HL+)
	LD	H,(HL)
	LD	L,A
	JP	.case
.4:

	LD	DE,#_widths
	LD	HL,#0
	ADD	HL,HL
	ADD	HL,DE
	LD	A,(HL+)
	LD	H,(HL)
	LD	L,A
	JP	.1
.5:

	LD	DE,#_widths
	LD	HL,#1
	ADD	HL,HL
	ADD	HL,DE
	LD	A,(HL+)
	LD	H,(HL)
	LD	L,A
	JP	.1
.6:

	LD	DE,#_widths
	LD	HL,#2
	ADD	HL,HL
	ADD	HL,DE
	LD	A,(HL+)
	LD	H,(HL)
	LD	L,A
	JP	.1
	.area	_DATA_3
.2:

	.dw	1,.4,2,.5,3,.6
	.dw	.3,0
	.area	_CODE_3
.3:

	LD	HL,#bank(_tiles)
	PUSH	HL
	LD	HL,#_tiles
	PUSH	HL
	CALL	_draw
	LDA	SP,4(SP)
	LD	DE,#bank(_level)
	LD	HL,#3
	ADD	HL,DE
	LD	D,H
	LD	E,L
	LD	HL,#bank(_score)
	ADD	HL,DE
.1:

	RET
	.area	_DATA_3
	.globl	_tiles
	.globl	_draw
	.local	_title
	.globl	_widths
	.globl	_banks
	.globl	_score
	.globl	_lives
	.area	_BSS
_lives:
	.ds	2
	.local	_frames
_frames:
	.ds	2
	.globl	_level

; 0 error(s) in compilation
; literal pool : 0
; global pool : 198
