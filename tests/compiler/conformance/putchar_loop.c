/* printing with putchar and printf in loops, widths and negatives */
#include <stdio.h>
int main(void)
{
    int i;
    for (i = 0; i < 5; i++) putchar('0' + i);
    putchar('\n');
    printf("%d %d %x %X %u\n", -32768, 32767, 0xBEEF, 0xbeef, 8);
    printf("[%4s][%-4s]\n", "ab", "cd");
    printf("%lu %ld\n", 4294967295UL, -2147483647L - 1);
    return 0;
}
