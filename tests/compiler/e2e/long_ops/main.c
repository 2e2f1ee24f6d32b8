/* long and unsigned long against a model of C with a 32-bit long: every operator over a table
 * of edge values. The expected values were computed on the host with int32_t and uint32_t,
 * a quotient by 0 taken as 0 and the most negative long over -1 as itself. main gives 0, or
 * the number of the first check that failed. */
int checks, failed;

int ok(int cond)
{
	checks++;
	if (!cond && !failed) failed = checks;
	return cond;
}

/* Operands a, b; then for each pair a+b a-b a*b a/b a%b a&b a|b a^b a<<s a>>s, unsigned a>>s, unsigned a/b and a%b (s = b & 31); the relations as bits. */
long A[18] = {0L, 1L, -1L, 7L, -7L, 32767L, 32768L, -32768L, 65535L, 65536L, 100000L, -100000L, 123456789L, -98765432L, 2147483647L, -2147483648L, 305419896L, 65535L};
long B[18] = {1L, -1L, 3L, -3L, 16L, 255L, 256L, 65535L, -65536L, 1000L, 7919L, -123456L, 2147483647L, -2147483648L, 32767L, 99999L, 31L, 5L};
long R[234] = {
	1L, -1L, 0L, 0L, 0L, 0L, 1L, 1L, 0L, 0L, 0L, 0L, 0L,
	0L, 2L, -1L, -1L, 0L, 1L, -1L, -2L, -2147483648L, 0L, 0L, 0L, 1L,
	2L, -4L, -3L, 0L, -1L, 3L, -1L, -4L, -8L, -1L, 536870911L, 1431655765L, 0L,
	4L, 10L, -21L, -2L, 1L, 5L, -1L, -6L, -536870912L, 0L, 0L, 0L, 7L,
	9L, -23L, -112L, 0L, -7L, 16L, -7L, -23L, -458752L, -1L, 65535L, 268435455L, 9L,
	33022L, 32512L, 8355585L, 128L, 127L, 255L, 32767L, 32512L, -2147483648L, 0L, 0L, 128L, 127L,
	33024L, 32512L, 8388608L, 128L, 0L, 0L, 33024L, 33024L, 32768L, 32768L, 32768L, 128L, 0L,
	32767L, -98303L, -2147450880L, 0L, -32768L, 32768L, -1L, -32769L, 0L, -1L, 1L, 65536L, 32768L,
	-1L, 131071L, 65536L, 0L, 65535L, 0L, -1L, -1L, 65535L, 65535L, 65535L, 0L, 65535L,
	66536L, 64536L, 65536000L, 65L, 536L, 0L, 66536L, 66536L, 16777216L, 256L, 256L, 65L, 536L,
	107919L, 92081L, 791900000L, 12L, 4972L, 1696L, 106223L, 104527L, -1018167296L, 3L, 3L, 12L, 4972L,
	-223456L, 23456L, -539301888L, 0L, -100000L, -124608L, -98848L, 25760L, -100000L, -100000L, -100000L, 1L, 23456L,
	-2024026860L, -2024026858L, 2024026859L, 0L, 123456789L, 123456789L, 2147483647L, 2024026858L, -2147483648L, 0L, 0L, 0L, 123456789L,
	2048718216L, 2048718216L, 0L, 0L, -98765432L, -2147483648L, -98765432L, 2048718216L, -98765432L, -98765432L, -98765432L, 1L, 2048718216L,
	-2147450882L, 2147450880L, 2147450881L, 65538L, 1L, 32767L, 2147483647L, 2147450880L, -2147483648L, 0L, 0L, 65538L, 1L,
	-2147383649L, 2147383649L, -2147483648L, -21475L, -5123L, 0L, -2147383649L, -2147383649L, 0L, -1L, 1L, 21475L, 5123L,
	305419927L, 305419865L, 878082184L, 9852254L, 22L, 24L, 305419903L, 305419879L, 0L, 0L, 0L, 9852254L, 22L,
	65540L, 65530L, 327675L, 13107L, 0L, 5L, 65535L, 65530L, 2097120L, 2047L, 2047L, 13107L, 0L,
};
int REL[18] = {227, 236, 803, 236, 803, 812, 812, 803, 236, 812, 812, 812, 227, 812, 812, 803, 812, 812};

/* The relations of a and b, signed and unsigned, as REL holds them. */
int relations(long a, long b)
{
	unsigned long ua, ub;
	ua = a;
	ub = b;
	return (a < b) | (a <= b) << 1 | (a > b) << 2 | (a >= b) << 3 | (a == b) << 4 |
	       (a != b) << 5 | (ua < ub) << 6 | (ua <= ub) << 7 | (ua > ub) << 8 | (ua >= ub) << 9;
}

int main()
{
	int i;
	long a, b, *r;
	unsigned long ua, ub;
	for (i = 0; i < 18; i++) {
		a = A[i];
		b = B[i];
		r = R + i * 13;
		ua = a;
		ub = b;
		ok(a + b == r[0]);
		ok(a - b == r[1]);
		ok(a * b == r[2]);
		ok(a / b == r[3]);
		ok(a % b == r[4]);
		ok((a & b) == r[5]);
		ok((a | b) == r[6]);
		ok((a ^ b) == r[7]);
		ok(a << (b & 31) == r[8]);
		ok(a >> (b & 31) == r[9]);
		ok(ua >> (int)(b & 31) == r[10]);
		ok(ua / ub == r[11]);
		ok(ua % ub == r[12]);
		ok(relations(a, b) == REL[i]);
		/* The same through compound assignment. */
		a += b;
		ok(a == r[0]);
		a = A[i];
		a -= b;
		ok(a == r[1]);
		a = A[i];
		a *= b;
		ok(a == r[2]);
		a = A[i];
		a /= b;
		ok(a == r[3]);
		a = A[i];
		a %= b;
		ok(a == r[4]);
		a = A[i];
		a <<= b & 31;
		ok(a == r[8]);
		a = A[i];
		a >>= b & 31;
		ok(a == r[9]);
		ua >>= b & 31;
		ok(ua == r[10]);
		ua = A[i];
		ua /= ub;
		ok(ua == r[11]);
		/* Unary operators. */
		a = A[i];
		ok(-a == 0 - a);
		ok(~a == (a ^ -1L));
		ok(!a == (a == 0));
		ok(-(-a) == a);
	}
	return failed;
}
