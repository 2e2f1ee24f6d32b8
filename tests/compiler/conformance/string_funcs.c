/* string.h as C has it: overlapping moves, comparisons as unsigned chars, searches from
 * either end, lengths of spans, copies that stop or pad. */
#include <string.h>

int main(void)
{
    char buf[16] = "abcdefgh";
    char pad[8];
    const char *text = "hello, world";
    /* Source and target overlap: copying forward byte by byte would read positions 2 to 4 after
       overwriting them. The next move overlaps the other way, so both directions are covered. */
    memmove(buf + 2, buf, 5);
    if (memcmp(buf, "ababcdeh", 8) != 0) return 1;
    memmove(buf, buf + 3, 4);
    if (memcmp(buf, "bcdecdeh", 8) != 0) return 2;
    if (strcmp("a", "b") >= 0 || strcmp("b", "a") <= 0 || strcmp("abc", "abc") != 0) return 3;
    /* As signed chars, 0x80 and 0xff would be negative and both results would flip. */
    if (strcmp("\x80", "\x7f") <= 0 || memcmp("\xff", "\x01", 1) <= 0) return 4;
    if (strncmp("abcx", "abcy", 3) != 0 || strncmp("abcx", "abcy", 4) >= 0) return 5;
    if (strchr(text, 'o') != text + 4 || strrchr(text, 'o') != text + 8) return 6;
    if (strchr(text, 0) != text + 12 || strchr(text, 'z') != 0) return 7;
    if (strstr(text, "wor") != text + 7 || strstr(text, "") != text || strstr(text, "x")) return 8;
    if (strspn("aabbc", "ab") != 4 || strcspn("hello", "lo") != 2) return 9;
    if (strpbrk(text, ", ") != text + 5 || strpbrk(text, "xyz") != 0) return 10;
    memset(pad, 'z', sizeof pad);
    /* The source is shorter than the count, so zeros fill up to pad[4] and pad[5] keeps its 'z'. */
    strncpy(pad, "ab", 5);
    if (pad[1] != 'b' || pad[2] != 0 || pad[4] != 0 || pad[5] != 'z') return 11;
    /* Three characters fill the count and no terminator is written; the zero in pad[3] is left
       from the call before. */
    strncpy(pad, "abcdefghij", 3);
    if (pad[2] != 'c' || pad[3] != 0) return 12;
    strcpy(buf, "ab");
    strcat(buf, "cd");
    /* Unlike strncpy, strncat adds a terminator after the two characters it takes. */
    strncat(buf, "efgh", 2);
    if (strcmp(buf, "abcdef") != 0 || strlen(buf) != 6) return 13;
    /* 'w' is at index 7, so a count of 7 ends just before it. */
    if (memchr(text, 'w', 12) != text + 7 || memchr(text, 'w', 7) != 0) return 14;
    return 0;
}
