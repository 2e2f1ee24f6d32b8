/* variadic macros: __VA_ARGS__ after named parameters, alone, in calls and strings */
#include <stdarg.h>
#define FIRST(x, ...) (x)
#define CALL(f, ...) f(__VA_ARGS__)
#define ALL(...) sum(__VA_ARGS__)
/* # keeps the spelling of the arguments, commas included, so STR(a,b) is "a,b". */
#define STR(...) #__VA_ARGS__
#define LOG(fmt, ...) record(fmt, __VA_ARGS__)
/* n must not exceed the number of int arguments that follow it. */
int sum(int n, ...)
{
    va_list ap;
    int s = 0;
    va_start(ap, n);
    while (n-- > 0) s += va_arg(ap, int);
    va_end(ap);
    return s;
}
int last;
/* Only the first character of fmt is used: "A", 1, 2 gives 'A' + 3. */
void record(const char *fmt, int a, int b) { last = fmt[0] + a + b; }
int two(int a, int b) { return a * 10 + b; }
int main(void)
{
    const char *s = STR(a,b);
    if (FIRST(1, 2, 3) != 1) return 1;
    if (CALL(two, 4, 5) != 45) return 2;
    if (ALL(3, 1, 2, 3) != 6) return 3;
    /* The parentheses keep (1, 5) one macro argument; the comma operator then yields 5, and 5 + 7
       = 12. */
    if (ALL(2, (1, 5), 7) != 12) return 4;
    if (s[0] != 'a' || s[1] != ',' || s[2] != 'b' || s[3] != 0) return 5;
    LOG("A", 1, 2);
    if (last != 'A' + 3) return 6;
    return 0;
}
