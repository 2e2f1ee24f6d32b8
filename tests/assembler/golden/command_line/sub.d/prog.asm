	.area	_CODE
	NOP
