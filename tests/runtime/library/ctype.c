/* Every class test and both case changes for every value from EOF to 255, against the host's
 * results (expect.c): each test gives exactly 1 or 0. The first difference is shown, and its
 * number (1 + the value + 1) returned. */
#include <ctype.h>
#include <stdio.h>

extern const unsigned int ct_classes[257];
extern const int ct_cases[257][2];

typedef int (*class_test)(int);
class_test tests[12] = {isdigit, isxdigit, isupper, islower, isalpha, isalnum,
                        isspace, isblank,  ispunct, isgraph, isprint, iscntrl};

int main(void)
{
    int c, n, got;
    for (c = EOF; c < 256; c++) {
        for (n = 0; n < 12; n++) {
            got = tests[n](c);
            if (got != ((ct_classes[c + 1] >> n) & 1)) {
                printf("test %d of %d: %d\n", n, c, got);
                return c + 2;
            }
        }
        if (toupper(c) != ct_cases[c + 1][0] || tolower(c) != ct_cases[c + 1][1]) {
            printf("case of %d: %d %d\n", c, toupper(c), tolower(c));
            return c + 2;
        }
    }
    printf("ctype: all %d\n", c + 1);
    return 0;
}
