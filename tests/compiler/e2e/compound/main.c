/* Compound assignments on variables, array elements and through pointers. */
int checks, failed;
int g;

int ok(int cond)
{
	checks++;
	if (!cond && !failed) failed = checks;
	return cond;
}

int main()
{
	int v, a[3], *p;
	char c;
	v = 10;
	v += 5; ok(v == 15);
	v -= 20; ok(v == -5);
	v *= -3; ok(v == 15);
	/* Division drops the fraction: 15 / 4 is 3. */
	v /= 4; ok(v == 3);
	v %= 2; ok(v == 1);
	v <<= 4; ok(v == 16);
	v >>= 2; ok(v == 4);
	v |= 3; ok(v == 7);
	v &= 5; ok(v == 5);
	v ^= 1; ok(v == 4);
	a[0] = 1; a[1] = 2; a[2] = 3;
	a[1] += 40; ok(a[1] == 42);
	p = a;
	*p *= 9; ok(a[0] == 9);
	/* p moves by whole elements, to a[2] and then back to a[1], which holds 42. */
	p += 2; ok(*p == 3);
	p -= 1; ok(*p == 42);
	g = 100;
	g -= 1; ok(g == 99);
	c = 120;
	/* 130 does not fit a signed 8-bit char and is kept as 130 - 256 = -126. */
	c += 10; ok(c == -126);
	ok((v += 1) == 5);
	v = g = 7; ok(v == 7 && g == 7);
	return failed;
}
