; What molvex -g writes: .line where a line's code begins. Two at one place keep the second;
; the records follow the area they are in.
	.area	_CODE
	.line	3,"main.c"
	.line	4,"main.c"
_main::
	LD	HL,#1
	.line	5,"main.c"
	RET
	.area	_CODE_2
	.line	9,"my far.c"
	NOP
