/* assert.h: assert(e) checks that e is true (not 0). When it is not, the program ends: the
 * text screen is shown (not scrolled, no window, no sprites) with "Assertion failed", the
 * file and the line of the assertion and its expression, and the exit value is 134, as for
 * abort(). With NDEBUG defined before this header is included, assert does nothing and e is
 * not evaluated. The header may be included again after NDEBUG changes. static_assert is C11's
 * name for _Static_assert, checked when the file is compiled. */
#undef assert
#ifndef static_assert
#define static_assert _Static_assert
#endif
#ifdef NDEBUG
#define assert(e) ((void)0)
#else
void __assert(const char *expr, const char *file, int line);
#define assert(e) ((e) ? (void)0 : __assert(#e, __FILE__, __builtin_LINE()))
#endif
