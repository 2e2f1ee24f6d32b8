/* The string functions over the host's cases (expect.c): a comparison by its sign, a search
 * by the offset it finds (-1 for NULL), a length, a copy by the whole buffer after it. The
 * first difference is shown with its case's number, and 1 returned. */
#include <stdio.h>
#include <string.h>

/* Feeds each table's inputs to its function, reduces the result to one int or to the contents of
   buf, and returns 1 at the first mismatch. The searches and comparisons go through sign and
   offset and report with differs. The copies share buf, which must be refilled before each call
   because buffer_differs examines all of it. Tables the model fills in the same loop are walked
   with one index and one count. */
struct pair_case {
    const char *a, *b;
    int n, want;
};

extern const struct pair_case memcmp_cases[], strncmp_cases[], memchr_cases[], strchr_cases[],
    strrchr_cases[], strstr_cases[], strspn_cases[], strcspn_cases[], strpbrk_cases[],
    strncpy_cases[], strcat_cases[], strncat_cases[], memmove_cases[];
extern const int memcmp_count, strncmp_count, memchr_count, strchr_count, strrchr_count,
    strstr_count, strspn_count, strcspn_count, strpbrk_count, strncpy_count, strcat_count,
    strncat_count, memmove_count;

/* The longest result, "ab" plus five letters and a terminator, takes 8 bytes, so some '#' filler
   always remains to reveal a write beyond the expected end. */
char buf[12];

int sign(int v)
{
    /* The C standard fixes only the sign of a comparison's result, so the magnitude is dropped
       before comparing. */
    return v < 0 ? -1 : v > 0;
}

int offset(const char *found, const char *s)
{
    return found ? found - s : -1;
}

int differs(const char *what, int i, int got)
{
    printf("%s case %d\ngives %d\n", what, i, got);
    return 1;
}

/* The buffer as the case wants it after a copy. */
int buffer_differs(const char *what, int i, const struct pair_case *c)
{
    /* memcmp rather than strcmp, because the expected bytes include terminators and the filler
       after them. */
    if (memcmp(buf, c->a, 12) == 0) return 0;
    printf("%s case %d\n%s\n", what, i, c->b);
    return 1;
}

int main(void)
{
    int i, got;
    const struct pair_case *c;
    for (i = 0; i < memcmp_count; i++) {
        c = &memcmp_cases[i];
        got = memcmp(c->a, c->b, c->n);
        if (sign(got) != c->want) return differs("memcmp", i, got);
    }
    for (i = 0; i < strncmp_count; i++) {
        c = &strncmp_cases[i];
        got = strncmp(c->a, c->b, c->n);
        if (sign(got) != c->want) return differs("strncmp", i, got);
    }
    for (i = 0; i < memchr_count; i++) {
        c = &memchr_cases[i];
        /* n is the length here, so the byte sought comes from b; it may be 0, or 80 and up, hence
           the unsigned cast. */
        got = offset(memchr(c->a, (unsigned char)c->b[0], c->n), c->a);
        if (got != c->want) return differs("memchr", i, got);
    }
    for (i = 0; i < strchr_count; i++) {
        c = &strchr_cases[i];
        /* Here n is the character itself. Searching for 0 finds the terminator, so "abc" gives 3,
           not -1. */
        got = offset(strchr(c->a, c->n), c->a);
        if (got != c->want) return differs("strchr", i, got);
        c = &strrchr_cases[i];
        got = offset(strrchr(c->a, c->n), c->a);
        if (got != c->want) return differs("strrchr", i, got);
    }
    for (i = 0; i < strstr_count; i++) {
        c = &strstr_cases[i];
        got = offset(strstr(c->a, c->b), c->a);
        if (got != c->want) return differs("strstr", i, got);
        c = &strspn_cases[i];
        got = strspn(c->a, c->b);
        if (got != c->want) return differs("strspn", i, got);
        c = &strcspn_cases[i];
        /* Without a match strcspn gives the whole length, whereas strpbrk below gives NULL,
           recorded as -1. */
        got = strcspn(c->a, c->b);
        if (got != c->want) return differs("strcspn", i, got);
        c = &strpbrk_cases[i];
        got = offset(strpbrk(c->a, c->b), c->a);
        if (got != c->want) return differs("strpbrk", i, got);
    }
    for (i = 0; i < strncpy_count; i++) {
        c = &strncpy_cases[i];
        memset(buf, '#', 12);
        /* A short source is padded with zeros up to n, and a source of n or more letters leaves no
           terminator: "abc" with n = 2 changes just the first two '#'. */
        if (strncpy(buf, c->b, c->n) != buf || buffer_differs("strncpy", i, c)) return 1;
        c = &strcat_cases[i];
        memset(buf, '#', 12);
        strcpy(buf, "ab");
        if (strcat(buf, c->b) != buf || buffer_differs("strcat", i, c)) return 1;
        c = &strncat_cases[i];
        memset(buf, '#', 12);
        strcpy(buf, "ab");
        if (strncat(buf, c->b, c->n) != buf || buffer_differs("strncat", i, c)) return 1;
        c = &memmove_cases[i];
        memcpy(buf, "0123456789AB", 12);
        /* want packs both offsets, source * 16 + destination: 35 means from 2 to 3, and with n = 4
           the overlapping move leaves "0122345789AB". */
        if (memmove(buf + c->want % 16, buf + c->want / 16, c->n) != buf + c->want % 16 ||
            buffer_differs("memmove", i, c))
            return 1;
    }
    printf("string: all\n");
    return 0;
}
