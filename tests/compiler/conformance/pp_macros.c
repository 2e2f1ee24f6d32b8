/* function-like macros, nesting, parentheses, undef, multi-line */
#define SQ(x) ((x) * (x))
#define MAX(a, b) ((a) > (b) ? (a) : (b))
#define TWICE(f, x) f(f(x))
#define LONGM(a, b) \
    ((a) +          \
     (b))
#define EMPTY
#define OBJ (1 + 2)

int main(void)
{
    int i = 2;
    /* Without the parentheses in SQ this would read 3 + 1 * 3 + 1, which is 7. */
    if (SQ(3 + 1) != 16) return 1;
    if (MAX(4, 9) != 9) return 2;
    /* SQ is passed without an argument list, so it expands only on rescanning, as SQ(SQ(2)). */
    if (TWICE(SQ, 2) != 16) return 3;
    if (LONGM(1, 2) != 3) return 4;
    if (OBJ * 2 != 6) return 5;
    EMPTY
#undef OBJ
#define OBJ 7
    if (OBJ != 7) return 6;
    if (SQ(i) + 0 != 4) return 7;
    /* __LINE__ counts physical lines, including continued ones, so the expected value depends on
       the text above. */
    if (__LINE__ != 24) return 8;
    return 0;
}
