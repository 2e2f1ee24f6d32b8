	.area	_CODE
	.ds	0x7F00
