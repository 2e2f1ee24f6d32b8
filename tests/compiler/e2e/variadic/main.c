/* Functions of the program's own that take "..." and read their arguments with stdarg.h. */
#include <stdarg.h>

struct pair {
	char a;
	int b;
};

/* count is the only guide to how many ints follow, so it must match the call; sum(0) reads none. */
int sum(int count, ...)
{
	va_list ap;
	int total;
	va_start(ap, count);
	total = 0;
	while (count-- > 0) total += va_arg(ap, int);
	va_end(ap);
	return total;
}

/* Named arguments of every kind stay where the body expects them. */
int mixed(char tag, struct pair p, int n, ...)
{
	va_list ap;
	int r;
	char c;
	struct pair q;
	/* The reads below must follow the order of the extra arguments in the call, as each one moves
	   ap on to the next. */
	va_start(ap, n);
	c = va_arg(ap, char);
	q = va_arg(ap, struct pair);
	r = va_arg(ap, int);
	va_end(ap);
	return tag + p.a + p.b + n + c + q.a + q.b + r;
}

/* Adds the first character of each string until a null pointer, so a call must end with one: "a",
   "b", "c" give 97 + 98 + 99 = 294. */
int count_words(char *first, ...)
{
	va_list ap;
	int n;
	char *s;
	n = 0;
	va_start(ap, first);
	for (s = first; s != 0; s = va_arg(ap, char *)) n += *s;
	va_end(ap);
	return n;
}

/* Every extra argument must be a long, hence the cast of local in main; a narrower int would put
   the reads out of step. */
long lsum(int n, ...)
{
	va_list ap;
	long t;
	t = 0;
	va_start(ap, n);
	while (n-- > 0) t += va_arg(ap, long);
	va_end(ap);
	return t;
}

int (*through)(int, ...) = sum;

int main()
{
	struct pair p, q;
	int local;
	local = 7;
	p.a = 1;
	p.b = 20;
	q.a = 3;
	q.b = 400;
	if (sum(0) != 0 || sum(1, 5) != 5 || sum(3, 1, 2, 3) != 6) return 1;
	if (sum(4, local, local * 2, -1, 100) != 120) return 2;
	if (mixed(10, p, 1000, 'A', q, 5000) != 10 + 1 + 20 + 1000 + 65 + 3 + 400 + 5000) return 3;
	if (count_words("a", "b", "c", (char *)0) != 'a' + 'b' + 'c') return 4;
	if (through(2, 30, 12) != 42) return 5;
	/* Each inner call has its own ap and total, so the outer one just receives 3 and 4. */
	if (sum(2, sum(2, 1, 2), sum(1, 4)) != 7) return 6;
	if (lsum(3, 1L, -2L, 100000L) != 99999L || lsum(1, (long)local) != 7) return 7;
	return 0;
}
