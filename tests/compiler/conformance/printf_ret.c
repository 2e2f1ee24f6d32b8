/* printf and friends run; puts and putchar */
#include <stdio.h>
int main(void)
{
    printf("%d %u %x %s %c%%\n", -5, 40000u, 255, "s", 'c');
    printf("%5d|%-3d|%03d\n", 42, 7, 9);
    printf("%ld\n", 123456L);
    puts("line");
    putchar('!');
    return 0;
}
