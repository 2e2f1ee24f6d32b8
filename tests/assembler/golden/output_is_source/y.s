	.area	_CODE
_f::	ret
