/*
 * A #line marks where text from another place begins; between sys.h and sub/two.h none names
 * src/main.c, as no text stands there.
 */
#line 1 "src/main.c"

int m1;
#line 1 "src/one.h"
int one1;
#line 1 "src/two.h"
int two_in_src;
#line 3 "src/one.h"
int one3;
#line 3 "src/main.c"
int m3;
#line 1 "include/sys.h"
int sys;
#line 1 "sub/two.h"
int two_in_sub;
#line 6 "src/main.c"
int m6;
