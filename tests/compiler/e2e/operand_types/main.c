/* Only + and - give pointers: comparisons, logic and the other operators give numbers, a
 * conditional is as its branches, a call's value can be called or subscripted in turn. */
int checks, failed;
int arr[6];
char text[4];

int ok(int cond)
{
	checks++;
	if (!cond && !failed) failed = checks;
	return cond;
}

int twice(int v) { return v * 2; }
int half(int v) { return v / 2; }
int pick(int v) { return twice; }

int main()
{
	int *p, *q, n, zero;
	char *s, *t;
	for (n = 0; n < 6; n++) arr[n] = n * 10;
	text[0] = 'a';
	text[1] = 'b';
	p = arr;
	q = arr + 5;
	zero = 0;
	ok((p == q) + 1 == 1);
	ok((p != q) + 1 == 2);
	ok(!p + 1 == 1);
	ok((p && q) + 1 == 2);
	n = 3;
	n += (p < q);
	ok(n == 4);
	n = n + (q > p);
	ok(n == 5);
	ok(*((zero ? q : p) + 1) == 10);
	ok(*((zero ? p : q) - 1) == 40);
	ok((p ? 1 : 2) + 1 == 2);
	s = text;
	t = text + 1;
	ok(*(zero ? s : t) == 'b');
	ok((p + 1)[2] == 30);
	ok((q - 2)[-1] == 20);
	ok(pick(0)(21) == 42);
	ok((zero ? half : twice)(5) == 10);
	ok((zero ? arr : arr + 1)[2] == 30);
	ok((zero + 1 ? text : t)[1] == 'b');
	return failed;
}
