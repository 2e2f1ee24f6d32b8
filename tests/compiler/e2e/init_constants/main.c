/* Constant expressions with comparisons, logic, ?: and sizeof of objects, in initialisers,
   array sizes and case labels. */
int t[] = {1, 2, 3, 4, 5};
int n = sizeof t / sizeof t[0];
char *names[] = {"a", "b"};
int m = sizeof names / sizeof(names[0]);
int big = 30000 > 3;
int less = -1 < (unsigned)1;
int pick = 1 ? 7 : 8;
int both = 2 && 0 || 3;
char buf[sizeof t];
int f(int k)
{
	static int s[4];
	int local[6];
	int z = sizeof local / sizeof *local;
	switch (k) {
	case sizeof s: return 1;
	case 1 < 2 ? 3 : 4: return 2;
	}
	return z;
}
int main()
{
	if (n != 5 || m != 2 || big != 1 || less != 0 || pick != 7 || both != 1) return 1;
	if (sizeof buf != 10 || f(8) != 1 || f(3) != 2 || f(0) != 6) return 2;
	return 0;
}
