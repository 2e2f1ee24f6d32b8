	.line	3
	.line	x,"main.c"
	.line	3,main.c
	.line	,"main.c"
