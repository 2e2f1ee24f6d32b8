	.area	_CODE
here:	LD	A,#here
