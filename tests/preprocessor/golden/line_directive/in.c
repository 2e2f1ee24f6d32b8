/* Renumbers lines and renames the file in several forms, then includes a header between two lines
   of text. */
int a;
#line 100
int l100;
#line 200 "new.c"
int l200 = __LINE__;
char *f = __FILE__;
# 300 "other.c"
int l300;
#line 400 plain name
int l400;
#line 500
x
#include "h.h"
y
