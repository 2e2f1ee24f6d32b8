/* #error only in a skipped group; #if arithmetic */
#define LEVEL 3
#if LEVEL > 5
#error too high
#elif LEVEL == 3
#define OK 1
#else
#error wrong branch
#endif
#if defined(LEVEL) && !defined(NOPE)
#define OK2 1
#endif
#ifndef OK2
#error no OK2
#endif
int main(void)
{
    return OK + OK2 - 2;
}
