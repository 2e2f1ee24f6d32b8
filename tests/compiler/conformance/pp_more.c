/* More of the preprocessor: an include named by a macro, names undefined in #if, groups
 * skipped with anything in them, arguments holding parentheses and commas and lines, nested
 * and self-naming macros (one that names itself stays a name), pasting that makes operators and numbers, strings of strings. */
#define HEADER <string.h>
#include HEADER

#define f(x) (x + 1)
#define g f
#define twice(x) ((x) * 2)
#define apply(m, v) m(v)
#define foo foo
#define pair(a, b) a b
#define join(a, b) a##b
#define str(x) #x
#define xstr(x) str(x)
#define first(a, b) a
#define EMPTY

#if UNDEFINED_NAME || UNDEFINED_NAME + 1 != 1
#error an undefined name is 0
#endif
#if defined(f) && !defined g2 && (2 > 1 ? 3 : 4) == 3 && (-1 >> 1) == -1
int group = 1;
#elif 1
int group = 2;
#else
int group = 3;
#endif
#if 0
#if garbage ((( here
#error never
#endif
this line is not C at all: ' unmatched
#else
int taken = 1;
#endif
#ifdef f
#ifndef f
#error wrong
#elif defined(twice)
int nested = 1;
#endif
#endif

int foo = 5;

int main(void)
{
    int x = 3, arrow[2] = {7, 8}, *p = arrow;
    struct { int v; } s = {9}, *sp = &s;
    if (f(f(1)) != 3 || g(2) != 3 || apply(twice, 5) != 10 || apply(f, twice(1)) != 3) return 1;
    if (twice(f(x)) != 8 || first((1, 2), 3) != 2 || first(f(1), x) != 2) return 2;
    if (foo != 5) return 3;
    if (pair(x, +1) != 4 || join(1, 2) != 12 || join(0x, 10) != 16) return 4;
    if (join(sp-, >v) != 9 || join(+, +)x != 4 || x != 4) return 5;
    if (strcmp(str("a\n"), "\"a\\n\"") != 0 || strcmp(str('\''), "'\\''") != 0) return 6;
    if (strcmp(xstr(twice(1)), "((1) * 2)") != 0 || strcmp(str(EMPTY), "EMPTY") != 0) return 7;
    if (first(
            p[1],
            0) != 8) return 8;
    if (group != 1 || !taken || !nested) return 9;
    if (strlen(str(a    b
                   c)) != 5) return 10;
    return 0;
}
