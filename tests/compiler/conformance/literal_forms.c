/* String literals and character constants: escapes in octal and hexadecimal, a 0 inside a
 * literal, literals joined, subscripted and measured. */
#include <string.h>

int main(void)
{
    char s[] = "a\0b";
    const char *joined = "ab" "c"
                         "de";
    char esc[] = "\a\b\f\n\r\t\v\\\'\"\?";
    if (sizeof s != 4 || s[1] != 0 || s[2] != 'b' || strlen(s) != 1) return 1;
    if (strlen(joined) != 5 || joined[3] != 'd' || strcmp(joined, "abcde")) return 2;
    if (sizeof esc != 12) return 3;
    if (esc[0] != 7 || esc[1] != 8 || esc[2] != 12 || esc[3] != 10 || esc[4] != 13) return 4;
    if (esc[5] != 9 || esc[6] != 11 || esc[7] != 92 || esc[8] != 39 || esc[9] != 34) return 5;
    if (esc[10] != 63) return 6;
    if ('\101' != 'A' || '\x41' != 'A' || '\0' != 0 || '\12' != 10 || '\x7f' != 127) return 7;
    if ('\377' != -1 || '\x80' != -128) return 8;
    if (sizeof 'a' != 2) return 9;              /* a character constant is an int */
    if ("xyz"[2] != 'z' || *"q" != 'q' || sizeof "xyz" != 4 || sizeof "" != 1) return 10;
    if (strcmp("\x41" "B", "AB") || sizeof("\x41" "B") != 3) return 11;
    if ("\1234"[0] != 'S' || "\1234"[1] != '4') return 12;   /* octal takes three digits */
    if (strlen("\x4" "1") != 2) return 13;
    {
        char c[4] = "abc";
        char d[3] = "abc";
        char e[6] = "ab";
        if (c[3] != 0 || d[2] != 'c' || e[2] || e[5]) return 14;
    }
    return 0;
}
