; Every kind of relocation, linked with a second module.
	.module	a
	.area	_HOME (ABS)
	.org	0x0100
	NOP
	JP	_start
	.org	0x00F0
hbyte:	LD	A,#hbyte	; a byte from this module's absolute area
	LDH	A,(hvar)	; a high-page address in another absolute area
	.org	0x01F0
	JR	_start		; PC-relative into another area of this module
	.area	_CODE
	.globl	_start,_table,_count
_start:
	LD	HL,#_table
	CALL	_helper
	JR	_helper
	JR	_start
	LD	A,#_small
	LDH	A,(_port)
	LD	HL,#.local+2
	LD	(_count),HL
	LD	HL,(_count)
.local:
	RET
	.area	_DATA
_table:
	.dw	_start,_helper+1,.local
	.db	_small,7
	.area	_BSS
_count:
	.ds	2
	.area	_HRAM (ABS)
	.org	0xFF80
hvar:	.ds	1
