/* The library and the routines from compiled C: recursion, division, switch, strings,
 * arrays through pointers, hardware registers of gb.h, shifts, gotoxy. */
#include <gb.h>
#include <stdio.h>
#include <string.h>

char buf[40];
int table[5];

int fact(int n)
{
    if (n <= 1) return 1;
    return n * fact(n - 1);
}

int classify(int v)
{
    switch (v) {
    case 1: return 10;
    case -5: return 20;
    case 1000: return 30;
    default: return 99;
    }
}

int main()
{
    int i;
    int *p;
    printf("fact %d %d\n", fact(5), fact(7));
    printf("div %d %d %d\n", -7 / 2, -7 % 2, 100 / 0);
    printf("cls %d %d %d %d\n", classify(1), classify(-5), classify(1000), classify(3));
    strcpy(buf, "hello");
    printf("%s %d %x\n", buf, strlen(buf), UBYTE(LCDC));
    for (i = 0; i < 5; i++) table[i] = i * i;
    p = table;
    printf("%d %d\n", p[4], *(p + 3));
    printf("ly %d shift %d %d\n", UBYTE(LY) < 154, -16 >> 2, 1 << 15);
    gotoxy(3, 10);
    puts("at 3,10");
    return 7;
}
