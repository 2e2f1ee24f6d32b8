/* Calls through function addresses kept in variables and arrays. */
int twice(int v) { return v * 2; }
int plus(int a, int b) { return a + b; }
int none() { return 5; }

int table[3];

/* f is a plain int holding an address, so the call has no prototype to check the arguments
   against. */
int apply(int f, int v) { return f(v); }

int main()
{
	int f, g, i, n;
	f = twice;
	if (f(21) != 42) return 1;
	g = plus;
	if (g(3, 4) != 7) return 2;
	if (apply(twice, 8) != 16) return 3;
	table[0] = twice;
	table[1] = none;
	table[2] = plus;
	n = 0;
	for (i = 0; i < 2; i++) {
		f = table[i];
		/* twice(1) gives 2; none ignores its argument and gives 5. */
		n += f(i + 1);
	}
	if (n != 2 + 5) return 4;
	f = table[2];
	if (f(f(1, 2), twice(5)) != 13) return 5;
	return 0;
}
