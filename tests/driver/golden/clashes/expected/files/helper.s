; written by hand
_helper::
	LD	HL,#2
	RET
