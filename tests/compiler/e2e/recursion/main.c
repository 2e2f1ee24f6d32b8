/* Recursion: each call keeps its own arguments and locals on the stack. */
int fact(int n)
{
	if (n <= 1) return 1;
	return n * fact(n - 1);
}

int fib(int n)
{
	int a, b;
	if (n < 2) return n;
	a = fib(n - 1);
	b = fib(n - 2);
	return a + b;
}

int depth(int n, char c)
{
	char mark[4];
	mark[0] = c;
	if (n == 0) return 0;
	if (depth(n - 1, c + 1) != n - 1) return -100;
	if (mark[0] != c) return -200;
	return n;
}

int main()
{
	if (fact(7) != 5040) return 1;
	if (fib(15) != 610) return 2;
	if (depth(100, 'a') != 100) return 3;
	return 42;
}
