/* Longs through printf: %ld %lu %lx %lX take a long as two words, high word first, as the
 * compiler pushes one; ints and longs mixed in one call. */
int printf(char *format, ...);

long values[4] = {0, -1, 2147483647, -2147483647 - 1};

long factorial(int n)
{
	long f;
	f = 1;
	while (n > 1) f *= n--;
	return f;
}

int main()
{
	int i;
	unsigned long u;
	for (i = 0; i < 4; i++) printf("%ld\n", values[i]);
	u = 4000000000U;
	printf("%lu %lx\n", u, u);
	printf("%d %ld %d\n", -1, 70000L, 2);
	printf("12!=%ld\n", factorial(12));
	printf("%lX %ld\n", 0xDEADBEEF, 100000 * 3 - 1);
	printf("%ld\n", (long)-32768 * 2);
	return 0;
}
