/* Arithmetic and comparisons, signed and unsigned. main gives 0, or the number of the first
 * check that failed. */
int checks, failed;

int ok(int cond)
{
	checks++;
	if (!cond && !failed) failed = checks;
	return cond;
}

int main()
{
	int a, b, neg;
	int *lo, *hi;
	a = 1000;
	b = 7;
	neg = -7;
	ok(a + b == 1007);
	ok(a - b == 993);
	ok(b - a == -993);
	ok(a * b == 7000);
	ok(a / b == 142);
	ok(a % b == 6);
	ok(neg / 2 == -3);
	ok(neg % 2 == -1);
	ok(-a == 0 - 1000);
	ok(~0 == -1);
	ok(!0 == 1);
	ok(!b == 0);
	ok((b << 4) == 112);
	ok((-64 >> 2) == -16);
	ok((0x5A & 0x0F) == 0x0A);
	ok((0x50 | 0x05) == 0x55);
	ok((0xFF ^ 0x0F) == 0xF0);
	ok(32767 + 1 == -32768);
	ok(300 * 300 == 24464);
	ok(neg < b);
	ok(neg <= neg);
	ok(b > neg);
	ok(b >= 7);
	ok(!(b < neg));
	ok((a == 1000) + (a != 1000) == 1);
	ok(1 + 2 * 3 - 8 / 4 == 5);
	ok((1 + 2) * 3 == 9);
	/* Pointers compare without a sign: 0x9000 lies above 0x1000. */
	lo = 0x1000;
	hi = 0x9000;
	ok(hi > lo);
	ok(lo < hi);
	ok(hi >= lo);
	ok(!(hi <= lo));
	ok(0x9000 < 0x1000);
	return failed;
}
