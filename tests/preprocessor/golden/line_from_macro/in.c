#define L 100
/* Gives #line its number and name through macros, including an empty one; after #line L the next
   line counts as 100. */
#define F "from_macro.c"
#define BOTH 200 F
#define E
#line L
int l100 = __LINE__;
#line BOTH
int l200 = __LINE__; char *f = __FILE__;
#line 300 E
int l300 = __LINE__;
#line __LINE__
int l301 = __LINE__;
#line L "L.c"
char *g = __FILE__;
