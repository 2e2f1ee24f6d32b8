/* addresses into string literals and char arrays */
#include <string.h>
int main(void)
{
    const char *p = &"abcdef"[2];
    char buf[] = "hello";
    char *q = buf + strlen(buf);
    if (*p != 'c' || strlen(p) != 4) return 1;
    if (q[-1] != 'o' || *q != 0) return 2;
    if (strcmp(&buf[1], "ello") != 0) return 3;
    if (p[-2] != 'a') return 4;
    return 0;
}
