/* # and ## */
#define STR(x) #x
/* The extra level expands the argument first, so NUM becomes "42" here but "NUM" with STR alone. */
#define XSTR(x) STR(x)
#define CAT(a, b) a##b
#define NUM 42
int CAT(var, 1) = 7;

int streq(const char *a, const char *b)
{
    while (*a && *a == *b) { a++; b++; }
    /* The loop stops at a difference or at the end of a; the strings match only if both stand on
       their terminators. */
    return *a == *b;
}

int main(void)
{
    if (!streq(STR(hello), "hello")) return 1;
    if (!streq(XSTR(NUM), "42")) return 2;
    if (!streq(STR(NUM), "NUM")) return 3;
    if (var1 != 7) return 4;
    if (CAT(1, 2) != 12) return 5;
    if (!streq(STR(a + b), "a + b")) return 6;
    if (!streq(STR("q"), "\"q\"")) return 7;
    return 0;
}
