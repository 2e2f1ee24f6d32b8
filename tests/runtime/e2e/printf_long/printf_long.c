/* printf's longs. The compiler has no long yet, so each long is passed as the two ints that
 * make it, high word first: the words a long argument is pushed as. Covers %ld %li %lu %lx
 * %lX, the edges of 32 bits, widths and flags, longs among ints, a long whose low word is
 * missing, an 'l' before anything else, and %i. */
#include <stdio.h>

int main()
{
    printf("%ld\n", 0x7FFF, 0xFFFF);
    printf("%li\n", 0x8000, 0);
    printf("%lu\n", 0xFFFF, 0xFFFF);
    printf("%lu|%lu\n", 0x8000, 0, 0, 0xFFFF);
    printf("%lx|%lX\n", 0xDEAD, 0xBEEF, 0, 0x1F);
    printf("%ld|%lu|%lx\n", 0, 0, 1, 0, 1, 0);
    printf("[%11ld]\n", 0xFFF0, 0xBDC0);
    printf("[%-6lx][%08lX]\n", 0, 0xABC, 0, 0xABC);
    printf("%d %ld %d\n", 7, 1, 0x86A0, -7);
    printf("%lx %ld\n", -1, -1, -1, -1);
    printf("%d,%ld|\n", 1, 5);
    printf("%lq%ls|%s\n", "x");
    printf("%i|%5i\n", -3, 42);
    return printf("[%9lu]\n", 0x12, 0xD687);
}
