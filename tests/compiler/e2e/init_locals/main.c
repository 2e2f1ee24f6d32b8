/* Locals from expressions, automatic arrays filled on each call, local statics from constants. */
int length(char *s)
{
	int n = 0;
	while (s[n]) n++;
	return n;
}

int counter()
{
	/* Set once, not on each call, so three calls return 101, 102 and 103. */
	static int calls = 100;
	calls++;
	return calls;
}

char *pick(int i)
{
	static char *words[] = {"red", "green", "blue"};
	return words[i];
}

int fresh(int k)
{
	/* The two elements without a value must be zeroed on every call, or the 99 stored below could
	   reappear in the next sum. */
	int a[4] = {k, k * 2};
	char s[8] = "ab";
	int t[] = {7, 8, 9};
	char u[] = "xyz";
	int sum = a[0] + a[1] + a[2] + a[3];
	/* Changes must not survive into the next call. */
	a[2] = 99;
	s[5] = 'q';
	t[0] = 70;
	u[0] = 'X';
	/* Negative results mark a failed check here, as the sums main expects are positive. */
	if (s[2] != 0 || s[7] != 0 || length(s) != 2) return -1;
	if (sizeof t != 6 || sizeof u != 4 || sizeof a != 8) return -2;
	return sum + t[1] + t[2] + length(u);
}

int table()
{
	static const unsigned char steps[] = {250, 251, 252};
	static int base = 500;
	static int *self = &base;
	static int total;
	/* total starts at zero and lasts between calls: 252, then 504. The rest of the result, *self -
	   base, is zero. */
	total += steps[2];
	return total + *self - base;
}

int main()
{
	/* i is set before n's initialiser reads it: 4 + 3 = 7. */
	int i = 3, n = length("four") + i;
	char c = 'a' + 1;
	unsigned char h = 255;
	char *p = "pointer", *q = p + 3;
	int r;
	if (n != 7 || c != 'b' || h != 255) return 1;
	if (*q != 'n') return 2;
	counter();
	counter();
	if (counter() != 103) return 3;
	if (length(pick(1)) != 5 || pick(2)[0] != 'b') return 4;
	r = fresh(5);
	if (r != 5 + 10 + 8 + 9 + 3) return 5;
	if (fresh(1) != 1 + 2 + 8 + 9 + 3) return 6;
	table();
	if (table() != 504) return 7;
	{
		int inner = n * 2;
		if (inner != 14) return 8;
	}
	for (i = 0; i < 3; i++) {
		int each = i;
		each++;
		if (each != i + 1) return 9;
	}
	return 0;
}
