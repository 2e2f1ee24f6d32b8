#warning   check   this  /* not part */ text
/* Issues #warning and #error with odd spacing, comments and quotes, then repeats them inside #if
   0, where they must stay silent. */
int a;
#define N 3
#error N is "wrong" %s %d
#error
#if 0
#error not seen
#warning not seen
#foo not a directive
#include <missing.h>
#line junk
#define bad(
#else
int b;
#endif
