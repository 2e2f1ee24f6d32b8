/* The argument count in A reaches every function that may read it, plain and with -O: one
 * with "..." called by name and through pointers (its own type, and one without a prototype,
 * as old code has them), the library's printf family, and a routine in assembly; a function
 * with fixed parameters works without it. */
#include <stdarg.h>
#include <stdio.h>
#include <string.h>

int words_passed(int first, ...);
int second_of_two(int a, int b);
int checks, failed;

void ok(int cond)
{
	checks++;
	if (!cond && !failed) failed = checks;
}

int sum(int n, ...)
{
	va_list ap;
	int total = 0;
	va_start(ap, n);
	while (n-- > 0) total += va_arg(ap, int);
	va_end(ap);
	return total;
}

int add(int a, int b)
{
	return a + b;
}

int main()
{
	char text[16];
	int (*through)(int, ...) = sum;
	int (*loose)() = (int (*)())sum;
	int (*fixed)(int, int) = add;
	long wide = 70000;

	ok(sum(3, 1, 2, 3) == 6);
	ok(sum(0) == 0);
	ok(through(2, 40, 2) == 42);
	ok(loose(4, 1, 1, 1, 1) == 4);
	ok(add(2, 3) == 5 && fixed(4, 5) == 9);
	ok(words_passed(7) == 1);
	ok(words_passed(7, 8, 9) == 3);
	ok(words_passed(7, wide) == 3);
	ok(second_of_two(1, 2) == 2);
	ok(sprintf(text, "%d-%d", 12, 34) == 5 && strcmp(text, "12-34") == 0);
	ok(snprintf(text, 4, "%s", "abcdef") == 6 && strcmp(text, "abc") == 0);
	ok(sprintf(text, "%ld", wide) == 5 && strcmp(text, "70000") == 0);
	printf("counts %d\n", checks);
	return failed;
}
