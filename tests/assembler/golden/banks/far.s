; Calls and jumps carry the call bit (82 to a name, 80 to a label here); bank(NAME) is the
; bank of a global name, 92 in a word and 9B in a byte, another module's name by its
; reference slot and a global label of this module by its definition's slot.
	.module	far
	.area	_CODE_2
	.globl	_level, _draw, _tiles
_draw::
	CALL	_tiles_copy
	CALL	NC,_draw
	JP	Z,.again
.again:
	JP	_main
	JP	(HL)
	LD	DE,#bank(_tiles)
	LD	HL,#bank(_draw)+1
	LD	A,#bank(_tiles)
	LD	B,#BANK (_level)
	CP	#bank(_draw)
	LD	HL,#_tiles
	RET
	.area	_DATA_2
_level::
	.dw	bank(_tiles), bank(_level), _tiles
	.db	bank(_draw), 2
