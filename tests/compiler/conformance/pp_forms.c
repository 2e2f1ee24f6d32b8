/* The preprocessor: # and ##, variadic macros, arithmetic of #if, __LINE__ and __FILE__, a
 * macro that names itself, a function-like macro's name without arguments. */
#include <string.h>

#define STR(x) #x
/* The extra level expands the argument before # applies: XSTR(__LINE__) gives a number,
   STR(__LINE__) would give the name. XCAT does the same for ##. */
#define XSTR(x) STR(x)
#define CAT(a, b) a##b
#define XCAT(a, b) CAT(a, b)
/* The compound literal takes its length from the arguments, and sizeof measures it without
   evaluating them. */
#define COUNT(...) count_args(sizeof((int[]){__VA_ARGS__}) / sizeof(int))
#define FIRST(a, ...) a
#define REST(a, ...) __VA_ARGS__
#define SHOW(...) #__VA_ARGS__
#define SQUARE(x) ((x) * (x))
#define EMPTY
#define ADD(a, b) ((a) + (b) EMPTY)

int count_args(int n) { return n; }
int twice(int v) { return v * 20; }
/* Defined after the function, whose own definition would otherwise be expanded. The factors 2 and
   20 show which of the two a call reached. */
#define twice(x) (2 * (x))

#if (1 << 4) != 16 || -1 >= 0 || (2 + 3) * 4 != 20
#error arithmetic
#endif
#if -1 < 0u
#error unsigned
#endif
#if defined(STR) && !defined(NOTHING) && defined CAT
int defined_ok = 1;
#else
int defined_ok = 0;
#endif
#if 0x7fffffff + 0 > 0 && 10 / 3 == 3 && 10 % 3 == 1 && (0 ? 1 : 2) == 2 && 'A' == 65
int arith_ok = 1;
#elif 1
int arith_ok = 2;
#endif
#ifdef NOTHING
#error skipped
#elif !defined twice
#error also skipped
#else
int elif_ok = 1;
#endif

int main(void)
{
    int self_v = 5;
    int CAT(var, 1) = 10;
    /* No parenthesis follows the name, so the macro stays out and fp gets the function. */
    int (*fp)(int) = twice;
    int line = __LINE__;
    if (strcmp(STR(a + b), "a + b") || strcmp(STR("q"), "\"q\"")) return 1;
    /* Both numbers are physical positions in this source, so adding or removing a line above
       changes them. */
    if (strcmp(XSTR(__LINE__), "52") || line != 50) return 2;
    if (var1 != 10 || XCAT(var, 1) != 10) return 3;
/* The inner self_v is not expanded again and names the variable, giving 5 + 1. */
#define self_v (self_v + 1)
    if (self_v != 6) return 4;
#undef self_v
    if (twice(3) != 6 || (twice)(3) != 60) return 5;
    if (SQUARE(1 + 2) != 9 || ADD(1, 2) * 2 != 6) return 6;
    if (COUNT(1, 2, 3) != 3 || FIRST(7, 8, 9) != 7) return 7;
    {
        /* REST drops the 1 and keeps the comma between 2 and 3, so r has two 2-byte elements. */
        int r[] = {REST(1, 2, 3)};
        if (sizeof r != 4 || r[1] != 3) return 8;
    }
    if (strcmp(SHOW(a, b), "a, b") != 0) return 9;
    if (strlen(__FILE__) < 2 || strcmp(__FILE__ + strlen(__FILE__) - 2, ".c") != 0) return 10;
    if (!defined_ok || arith_ok != 1 || !elif_ok) return 11;
    /* Pasting happens before the number is read, so 0x and 1F join into the single constant 0x1F. */
    if (CAT(0x, 1F) != 31 || CAT(1, 0) != 10) return 12;
    /* # drops space at both ends and reduces each inner run to one blank. */
    if (strcmp(STR(  spaced   out  ), "spaced out")) return 13;
#undef twice
    {
        int twice = 4;
        if (twice != 4) return 14;
    }
#line 500
    if (__LINE__ != 500) return 15;
    (void)fp;
    return 0;
}
