/* char is signed: 0x80 to 0xFF stored in a char read back negative, an unsigned char keeps
 * them positive; characters index arrays and choose cases by those values. */
#include <limits.h>

char table[256];

int main(void)
{
    char c = 0x80;
    unsigned char u = 0x80;
    signed char s = 127;
    char hi = '\377';
    int i;
    if (c != -128 || u != 128) return 1;
    if (c == u) return 2;
    if ((unsigned char)c != u) return 3;
    if (hi != -1 || hi == 0xFF) return 4;
    if ((unsigned char)hi != 0xFF) return 5;
    s++;
    if (s != -128) return 6;
    c = 127;
    c += 1;
    if (c >= 0) return 7;
    if (CHAR_MIN != -128 || CHAR_MAX != 127 || SCHAR_MIN != -128 || UCHAR_MAX != 255) return 8;
    for (i = 0; i < 256; i++) table[i] = i;
    u = 200;
    if (table[u] != (char)200) return 9;
    c = 100;
    if (table[c] != 100) return 10;
    switch (hi) {
    case -1: break;
    case 255: return 11;
    default: return 12;
    }
    switch ((unsigned char)hi) {
    case -1: return 13;
    case 255: break;
    default: return 14;
    }
    c = -3;
    if ((c >> 1) != -2 || (c & 0xFF) != 0xFD || c * c != 9) return 15;
    u = -3;
    if ((u >> 1) != 126 || u * 2 != 506) return 16;
    {
        char text[] = "\xE9t\xE9";
        if (text[0] >= 0 || (unsigned char)text[0] != 0xE9 || text[1] != 't') return 17;
    }
    return 0;
}
