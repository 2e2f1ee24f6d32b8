/*
 * The macro has been used up here: the array size already reads 3.
 */
#line 1 "x.c"


int v[3];
