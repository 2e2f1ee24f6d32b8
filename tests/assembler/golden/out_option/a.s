	.area	_CODE
start:	LD	HL,#start
