/* Applies operators to pointer, integer and conditional operands, storing most results in n. */
int *p, *q, n, c;
char *s, *t;
int f(int v) { return v; }
int main()
{
	n = (p == q) + 1;
	n = !p + 1;
	n = (p && q) + 1;
	n += (p < q);
	n = (p & 1) + 1;
	p = (c ? p : q) + 1;
	n = (p ? 1 : 2) + 1;
	n = *(c ? s : t);
	n = (p + 1)[2];
	n = f(1)(2);
	return n;
}
