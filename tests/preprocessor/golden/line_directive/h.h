/* Shows __FILE__ before and after a #line gives the header another name. */
char *h = __FILE__;
#line 9 "renamed.h"
char *r = __FILE__;
