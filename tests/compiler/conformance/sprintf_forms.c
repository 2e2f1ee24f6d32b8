/* The conversions of printf into a buffer: signs, widths, zeros, left alignment, hex in both
 * cases, characters, strings, longs, and what snprintf gives when the text does not fit. */
#include <stdio.h>
#include <string.h>

char out[48];

int is(const char *want) { return strcmp(out, want) == 0; }

int main(void)
{
    sprintf(out, "%d %d %d", 0, -1, -32767 - 1);
    if (!is("0 -1 -32768")) return 1;
    sprintf(out, "%u %x %X", 65535U, 0xBEEF, 0xbeef);
    if (!is("65535 beef BEEF")) return 2;
    sprintf(out, "[%5d][%-5d][%05d]", 42, 42, 42);
    if (!is("[   42][42   ][00042]")) return 3;
    sprintf(out, "[%3s][%-3s][%c%c]", "a", "b", 'x', 'y');
    if (!is("[  a][b  ][xy]")) return 4;
    sprintf(out, "%ld %lu %lx", -100000L, 4000000000UL, 0x12345678L);
    if (!is("-100000 4000000000 12345678")) return 5;
    sprintf(out, "%%%d%%", 5);
    if (!is("%5%")) return 6;
    sprintf(out, "%05d|%x", -42, 0);
    if (!is("-0042|0")) return 7;
    if (snprintf(out, 5, "%s", "abcdefgh") != 8 || !is("abcd")) return 8;
    if (snprintf(out, 1, "%d", 12345) != 5 || out[0] != 0) return 9;
    if (sprintf(out, "%s", "") != 0 || out[0] != 0) return 10;
    return 0;
}
