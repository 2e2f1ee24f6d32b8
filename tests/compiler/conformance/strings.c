/* string literals: escapes, concatenation, indexing, pointers to them */
#include <string.h>

int main(void)
{
    const char *s = "abc";
    char buf[16];
    if (s[1] != 'b' || s[3] != 0) return 1;
    if ("xyz"[2] != 'z') return 2;
    /* Adjacent literals join before strlen is called: 5 + 1 + 5 = 11 characters. */
    if (strlen("hello" " " "world") != 11) return 3;
    if (sizeof("ab") != 3) return 4;
    /* Octal 011 is 9, the ASCII tab, so both strings hold the same bytes. */
    if (strcmp("a\tb", "a\011b") != 0) return 5;
    if ("\x41"[0] != 'A' || "\101"[0] != 'A') return 6;
    strcpy(buf, s);
    if (strcmp(buf, "abc") != 0) return 7;
    if (strcmp("abd", "abc") <= 0) return 8;
    /* In ASCII the backslash is 92 and the double quote 34. */
    if ("\\"[0] != 92 || "\""[0] != 34) return 9;
    if (*"" != 0) return 10;
    return 0;
}
