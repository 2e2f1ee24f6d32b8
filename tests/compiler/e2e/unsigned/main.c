/* unsigned int and unsigned char against a 16-bit model of C: comparisons without a sign,
 * the same bits compared as ints with one, bytes loaded without sign extension, and C's
 * usual arithmetic conversions. The expected values come from that model. */
int checks, failed;
unsigned gu;
unsigned char guc;
signed char gsc;
unsigned char gbuf[4];

/* Counts every check and keeps the number of the first failure; later failures leave failed as it
   is, and 0 means none. */
int ok(int cond)
{
	checks++;
	if (!cond && !failed) failed = checks;
	return cond;
}

/* The flags hold relations as bits: 1 for <, 2 for <=, 4 for > and 8 for >=. So 3 means less, 12
   greater and 10 equal. flags is for the unsigned order and signed_flags for the same bits taken
   as ints: 0x0002 against 0x8000 gives 3 and 12, since 0x8000 is -32768 as an int. */
int compare(unsigned a, unsigned b, int flags, int signed_flags)
{
	int sa, sb;
	sa = a;
	sb = b;
	ok(((a < b) | (a <= b) << 1 | (a > b) << 2 | (a >= b) << 3) == flags);
	ok(((sa < sb) | (sa <= sb) << 1 | (sa > sb) << 2 | (sa >= sb) << 3) == signed_flags);
	/* an int compared with an unsigned is converted to unsigned */
	ok((sa < b) == (flags & 1));
	/* Here the int is the right operand, and it must be converted just as on the left. */
	ok((a > sb) == ((flags >> 2) & 1));
	gu = a;
	ok((gu >= b) == ((flags >> 3) & 1));
	return 0;
}

/* Each store keeps only the low byte of v, and the comparison widens it again: unsigned char fills
   with zeros, signed char repeats bit 7. 0x8081 keeps 0x81, which reads as 129 or -127. */
int bytes(unsigned v, int as_unsigned, int as_signed)
{
	unsigned char uc;
	signed char sc;
	char *p;
	unsigned char *q;
	uc = v;
	sc = v;
	guc = v;
	gsc = v;
	gbuf[1] = v;
	q = gbuf;
	/* p reads the same bytes as q through plain char, which these checks expect to be signed: 0x80
	   must give -128 here and 128 through q. */
	p = gbuf;
	ok(uc == as_unsigned);
	ok(sc == as_signed);
	ok(guc == as_unsigned);
	ok(gsc == as_signed);
	ok(q[1] == as_unsigned);
	ok(*(q + 1) == as_unsigned);
	ok(p[1] == as_signed);
	ok((unsigned char)v == as_unsigned);
	ok((signed char)v == as_signed);
	ok((char)v == as_signed);
	/* a byte promotes to int: compared with a sign */
	ok((uc < -1) == 0);
	/* The sum is made in int, so 255 + 1 is 256 and does not wrap to 0. */
	ok((uc + 1) == as_unsigned + 1);
	return 0;
}

int mixed(unsigned a)
{
	unsigned u;
	int i;
	u = a;
	i = -1;
	/* -1 converted to unsigned is the largest value */
	ok(u <= i);
	/* i counts as 0xFFFF here, so the relation fails only when u has that value too. */
	ok((u < i) == (a != 0xFFFF));
	/* Adding 0xFFFF wraps modulo 65536 and so takes 1 away; for a = 0 both sides are 0xFFFF. */
	ok((u + i) == a - 1);
	/* The difference is unsigned and cannot be negative: a = 1 gives 0xFFFF, and only a = 0 gives
	   0. */
	ok((0 - u > 0) == (a != 0));
	ok(-u == 0 - a);
	ok(~u == 0xFFFF - a);
	return 0;
}

int main()
{
	compare(0x0000, 0x0100, 3, 3);
	compare(0x0000, 0x7FFF, 3, 3);
	compare(0x0000, 0x1234, 3, 3);
	compare(0x0000, 0xABCD, 3, 12);
	compare(0x0001, 0x0002, 3, 3);
	compare(0x0001, 0x007F, 3, 3);
	compare(0x0001, 0x7FFF, 3, 3);
	compare(0x0002, 0x0001, 12, 12);
	compare(0x0002, 0x007F, 3, 3);
	compare(0x0002, 0x00FF, 3, 3);
	compare(0x0002, 0x0100, 3, 3);
	compare(0x0002, 0x7FFF, 3, 3);
	compare(0x0002, 0x8000, 3, 12);
	compare(0x0002, 0x8001, 3, 12);
	compare(0x0002, 0xFFFF, 3, 12);
	compare(0x007F, 0x0002, 12, 12);
	compare(0x007F, 0x0080, 3, 3);
	compare(0x007F, 0x8000, 3, 12);
	compare(0x007F, 0xFFFE, 3, 12);
	compare(0x0080, 0x0002, 12, 12);
	compare(0x0080, 0x0100, 3, 3);
	compare(0x0080, 0x8001, 3, 12);
	compare(0x0080, 0xFFFE, 3, 12);
	compare(0x0080, 0x1234, 3, 3);
	compare(0x00FF, 0x0000, 12, 12);
	compare(0x00FF, 0x007F, 12, 12);
	compare(0x00FF, 0x0080, 12, 12);
	compare(0x00FF, 0x0100, 3, 3);
	compare(0x00FF, 0x7FFF, 3, 3);
	compare(0x00FF, 0x8000, 3, 12);
	compare(0x00FF, 0x8001, 3, 12);
	compare(0x0100, 0x0001, 12, 12);
	compare(0x0100, 0x0080, 12, 12);
	compare(0x0100, 0x8000, 3, 12);
	compare(0x0100, 0xFFFF, 3, 12);
	compare(0x0100, 0xABCD, 3, 12);
	compare(0x7FFF, 0x0000, 12, 12);
	compare(0x7FFF, 0x0001, 12, 12);
	compare(0x7FFF, 0x007F, 12, 12);
	compare(0x7FFF, 0x0080, 12, 12);
	compare(0x7FFF, 0x00FF, 12, 12);
	compare(0x7FFF, 0x8000, 3, 12);
	compare(0x7FFF, 0xFFFF, 3, 12);
	/* When only a has its top bit set, the two orders are opposite: 0x8000 is above 0 unsigned but
	   below it as an int. */
	compare(0x8000, 0x0000, 12, 3);
	compare(0x8000, 0x0002, 12, 3);
	compare(0x8000, 0x0100, 12, 3);
	compare(0x8000, 0x8001, 3, 3);
	compare(0x8000, 0xFFFE, 3, 3);
	compare(0x8001, 0x0000, 12, 3);
	compare(0x8001, 0x0001, 12, 3);
	compare(0x8001, 0x0002, 12, 3);
	compare(0x8001, 0x7FFF, 12, 3);
	compare(0x8001, 0x8000, 12, 12);
	/* For the equal pair only <= and >= hold, 2 + 8 = 10 in both orders. */
	compare(0x8001, 0x8001, 10, 10);
	compare(0x8001, 0xFFFE, 3, 3);
	compare(0x8001, 0xABCD, 3, 3);
	compare(0xFFFE, 0x0080, 12, 3);
	compare(0xFFFE, 0x00FF, 12, 3);
	compare(0xFFFE, 0x0100, 12, 3);
	compare(0xFFFE, 0x7FFF, 12, 3);
	bytes(0x0000, 0, 0);
	bytes(0x0001, 1, 1);
	bytes(0x007F, 127, 127);
	bytes(0x0080, 128, -128);
	bytes(0x00C3, 195, -61);
	bytes(0x00FF, 255, -1);
	bytes(0x0100, 0, 0);
	bytes(0x01FF, 255, -1);
	bytes(0x8081, 129, -127);
	bytes(0xFFFF, 255, -1);
	mixed(0x0000);
	mixed(0x0000);
	mixed(0x0000);
	mixed(0x0000);
	mixed(0x0001);
	mixed(0x0001);
	mixed(0x0001);
	mixed(0x0002);
	mixed(0x0002);
	mixed(0x0002);
	mixed(0x0002);
	mixed(0x0002);
	mixed(0x0002);
	mixed(0x0002);
	mixed(0x0002);
	mixed(0x007F);
	mixed(0x007F);
	mixed(0x007F);
	mixed(0x007F);
	mixed(0x0080);
	return failed;
}
