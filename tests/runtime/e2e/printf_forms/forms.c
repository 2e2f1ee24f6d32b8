/* printf on the screen with every flag, precision, '*', o, p, n and the lengths, each line's
 * count added up: main returns it, so a count that is wrong shows as the exit value. */
#include <stdio.h>

int main(void)
{
    int total = 0, at = 0;
    char small = -3;
    total += printf("[%+d][% d][%+5d]\n", 42, 42, -7);
    total += printf("[%.3d][%5.1d][%.0d]\n", 7, -3, 0);
    total += printf("[%-+6d][%08.3d]\n", 9, -12);
    total += printf("[%o][%#o][%#.0o]\n", 8, 8, 0);
    total += printf("[%#x][%#X][%#x]\n", 255, 255, 0);
    total += printf("[%p][%8p]\n", (void *)0x1234, (void *)0);
    total += printf("[%hhd][%hhu][%hx]\n", 200, -1, -1);
    total += printf("[%zu][%td][%jd]\n", 65535U, -5, 100000L);
    total += printf("[%lo][%#lx]\n", 65536L, 65535L);
    total += printf("[%*d][%-*d][%.*d]\n", 4, 1, 3, 2, 3, 3);
    total += printf("[%.2s][%-6.3s]\n", "hello", "world");
    total += printf("[%*.*s]%n\n", -5, 1, "xyz", &at);
    total += printf("%d [%c]\n", at, small + 'a' + 3);
    total += printf("%%q %q %lld\n");
    return total;
}
