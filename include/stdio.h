/* stdio.h: output on the text screen of 20 columns by 18 rows. Past the last row the screen
 * scrolls up. */
#ifndef STDIO_H
#define STDIO_H

#define NULL 0
#define EOF (-1)

typedef unsigned int size_t;

/* One character; '\n' starts a new line, '\r' goes back to the start of the line, '\t' moves
 * to the next multiple of 4 columns, '\b' back one column. Returns c. */
int putchar(int c);
/* The string and a new line; returns 0. */
int puts(const char *s);
/* Formatted output, as C has it for integers, characters, strings and pointers: %d %i %u %o
 * %x %X %c %s %p %n %%; the flags - + space # 0; a width and a precision, each a number or *
 * (an int argument), as in %5d %-8s %04x %.3d %.*s %#x; the lengths hh (char), h (an int
 * already), l and j (long), z and t (size_t and ptrdiff_t: an int). %p writes 0x and four
 * hexadecimal digits. No floating point (%f %e %g %a) and no long long (%lld): a conversion
 * it does not know is written as it stands and takes no argument. Returns the number of
 * characters written. It finds its arguments through the argument count, so do not compile
 * a file that calls it with option -a. */
int printf(const char *fmt, ...);
/* The same formatting into the buffer buf, with a terminating 0. Each returns the number of
 * characters of the whole output, the 0 not counted. snprintf writes at most n bytes, the 0
 * included (none at all for n = 0), and returns what the whole output would take, so that a
 * result of n or more shows that it was cut (snprintf(NULL, 0, ...) measures). Like printf, they find their arguments through
 * the argument count. */
int sprintf(char *buf, const char *fmt, ...);
int snprintf(char *buf, size_t n, const char *fmt, ...);
/* The same with the arguments of a va_list of stdarg.h (a char *), as a function with "..."
 * passes its own on: va_start(ap, fmt); vprintf(fmt, ap); va_end(ap); */
int vprintf(const char *fmt, char *ap);
int vsprintf(char *buf, const char *fmt, char *ap);
int vsnprintf(char *buf, size_t n, const char *fmt, char *ap);
/* Moves the cursor to column x (0-19), row y (0-17). */
void gotoxy(int x, int y);
/* Blanks the screen and puts the cursor at the top left. */
void cls(void);

#endif
