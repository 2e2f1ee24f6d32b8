/* include guards, nested conditionals, defined, #if with macros */
#include <stdio.h>
#include <stdio.h>
#define A 1
#if A
# if defined A && A == 1
/* A is 1, so both the outer and the nested test select this definition. */
#  define B 2
# endif
#else
# define B 3
#endif
#ifdef UNDEFINED
/* A skipped group is only split into tokens, never parsed, so invalid C does no harm here. */
int broken = ;
#endif
#if 0
this is not C at all
#endif
#if (3 * 4) % 5 == 2 && -1 < 0
#define C 4
#endif
int main(void)
{
    if (B != 2) return 1;
    if (C != 4) return 2;
#ifdef NULL
    if (NULL != 0) return 3;
#else
    return 4;
#endif
    return 0;
}
