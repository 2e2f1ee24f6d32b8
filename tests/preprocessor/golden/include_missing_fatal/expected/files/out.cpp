/*
 * Ends with the text of a.h, so what comes before the failed include is kept.
 */
#line 1 "in.c"

int before;
#line 1 "a.h"
int a;
