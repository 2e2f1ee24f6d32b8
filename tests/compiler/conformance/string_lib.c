/* string.h functions */
#include <string.h>
int main(void)
{
    char a[20], b[20];
    int n[4];
    strcpy(a, "hello");
    if (strlen(a) != 5) return 1;
    /* Six bytes take in the terminating zero after the five letters, which strcmp needs in b. */
    memcpy(b, a, 6);
    if (strcmp(a, b) != 0) return 2;
    b[0] = 'j';
    if (strcmp(a, b) >= 0) return 3;
    memset(n, 0, sizeof n);
    if (n[3] != 0) return 4;
    /* Only three bytes change, so a becomes "zzzlo". */
    memset(a, 'z', 3);
    if (a[2] != 'z' || a[3] != 'l') return 5;
    if (strlen("") != 0) return 6;
    return 0;
}
