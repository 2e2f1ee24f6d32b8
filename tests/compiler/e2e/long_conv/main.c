/* long and unsigned long in every place a value lives and every conversion with the other
 * integer types, against values worked out with C's rules for a 16-bit int and a 32-bit long
 * (int16_t and int32_t on the host). main gives 0, or the number of the first check that
 * failed. */
int checks, failed;

int ok(int cond)
{
	checks++;
	if (!cond && !failed) failed = checks;
	return cond;
}

long gl = 100000;
unsigned long gu = 0xFFFFFFFF;
long gt[4] = {1, -2, 70000, -2147483647 - 1};
const long rom[3] = {0x12345678, 65536L, -1};
long gz;
long neg = -5;
unsigned long big = 4000000000U;
long from_hex = 0xFFFF;        /* an int here, so -1 */
long from_u = 0xFFFFU;         /* an unsigned int: 65535 */
long folded = 1000L * 1000 + (70000 >> 1) - (1L << 20);
int cut = 70000;               /* 70000 - 65536 */
struct item {
	char tag;
	long value;
	int count;
} items[2];

long twice(long x)
{
	return x + x;
}

long widen(int x)
{
	return x;
}

int narrow(long x)
{
	return x;
}

long sum3(long a, int b, long c)
{
	return a - b + c;
}

unsigned long uadd(unsigned long a, unsigned long b)
{
	return a + b;
}

/* A switch on a long: one beyond an int's range takes the default. */
int pick(long v)
{
	switch (v) {
	case -1: return 1;
	case 0: return 2;
	case 32767: return 3;
	case -32768: return 4;
	default: return 5;
	}
}

int pick_nodefault(unsigned long v)
{
	int r;
	r = 0;
	switch (v) {
	case 7: r = 7; break;
	case 1: r = 1;
	}
	return r;
}

/* A pointer moved by a long: by its low word, scaled as by an int. */
int ti[5] = {10, 20, 30, 40, 50};

int pointers_by_longs()
{
	int *p;
	long n;
	n = 2;
	p = ti;
	ok(*(p + n) == 30 && *(n + p) == 30 && *(1L + p) == 20);
	p += n;
	ok(*p == 30);
	p -= 1L;
	ok(*p == 20 && p[n] == 40);
	n = 0x10001;
	ok(gt[n & 1] == -2);
	return 0;
}

/* Automatic and static locals with initial values. */
int locals(int k)
{
	long one = -70000, two = k;
	static long kept = 0x10000;
	long list[] = {1, 70000, -1};
	long part[3] = {k, one};
	ok(one == -70000 && two == k);
	ok(list[0] == 1 && list[1] == 70000 && list[2] == -1 && sizeof list == 12);
	ok(part[0] == k && part[1] == -70000 && part[2] == 0);
	kept++;
	return kept - 0x10000;
}

int main()
{
	long a, *p;
	unsigned long u;
	int i;
	unsigned w;
	char c;
	unsigned char uc;
	long local[3];
	long (*fp)(long);
	long (*ops[2])(long, int, long);

	ok(sizeof(long) == 4);
	ok(sizeof(unsigned long) == 4);
	ok(sizeof gt == 16);
	ok(sizeof(struct item) == 7);
	/* Initialised globals, in RAM and in ROM. */
	ok(gl == 100000);
	ok(gu == 4294967295U);
	ok(gt[0] == 1 && gt[1] == -2 && gt[2] == 70000 && gt[3] == -2147483647 - 1);
	ok(rom[0] == 305419896 && rom[1] == 65536 && rom[2] == -1);
	ok(gz == 0);
	ok(neg == -5);
	ok(big == 4000000000U);
	ok(from_hex == -1);
	ok(from_u == 65535);
	ok(folded == -13576);
	ok(cut == 4464);
	/* Constants and their types. */
	ok(32768 == 32768L);
	ok(-32768 < 0);
	ok(65536 > 65535);
	ok(40000 / 3 == 13333);
	ok(-1 < 40000);
	ok(0xFFFFFFFF == -1);
	ok(0xFFFFFFFF > 0);
	/* Conversions: sign and zero extension, truncation. */
	i = -3;
	a = i;
	ok(a == -3);
	w = 65533;
	a = w;
	ok(a == 65533);
	c = -4;
	a = c;
	ok(a == -4);
	uc = 200;
	a = uc;
	ok(a == 200);
	a = 0x12345678;
	i = a;
	ok(i == 0x5678);
	c = a;
	ok(c == 0x78);
	a = 0x1234FFFF;
	i = a;
	ok(i == -1);
	ok((int)a == -1);
	ok((unsigned)a == 65535U);
	ok((char)a == -1);
	ok((unsigned char)a == 255);
	ok((long)i == -1);
	ok((long)(unsigned)i == 65535);
	ok((unsigned long)i == 4294967295U);
	/* int with long: the int is widened first. */
	i = -1;
	a = 100000;
	ok(i + a == 99999);
	ok(a + i == 99999);
	ok(i * a == -100000);
	ok(i < a);
	w = 65535;
	ok(w + a == 165535);
	ok(w < a);
	u = 1;
	ok(u > i == 0);
	ok(i * 70000 == -70000);
	ok(1000 * 1000L == 1000000);
	ok(1000 * 1000 == 16960);
	/* Locals, arrays and pointers. */
	local[0] = 5;
	local[1] = -70000;
	local[2] = local[0] * local[1];
	ok(local[2] == -350000);
	p = local;
	ok(*p == 5);
	ok(p[1] == -70000);
	p++;
	ok(*p == -70000);
	ok(p - local == 1);
	ok(*(p + 1) == -350000);
	*p += 70001;
	ok(local[1] == 1);
	p = gt + 2;
	ok(*p == 70000);
	/* ++ and --, prefix and postfix, in every place. */
	a = 65535;
	ok(++a == 65536);
	ok(a++ == 65536);
	ok(a == 65537);
	ok(a-- == 65537);
	ok(--a == 65535);
	gl = -1;
	gl++;
	ok(gl == 0);
	--gl;
	ok(gl == -1);
	local[0] = 0xFFFFL;
	ok(++local[0] == 0x10000);
	p = local;
	(*p)--;
	ok(local[0] == 65535);
	/* Structures with long members. */
	items[1].tag = 'x';
	items[1].value = -123456789;
	items[1].count = 3;
	ok(items[1].value == -123456789 && items[1].tag == 'x' && items[1].count == 3);
	items[1].value += 123456790;
	ok(items[1].value == 1);
	/* Calls: parameters and results. */
	ok(twice(40000) == 80000);
	ok(twice(-1) == -2);
	ok(widen(-7) == -7);
	ok(narrow(0x12345) == 0x2345);
	ok(sum3(100000, 1, 200000) == 299999);
	ok(sum3(1, -1, 2) == 4);
	ok(uadd(0xFFFFFFFF, 2) == 1);
	fp = twice;
	ok(fp(1234567) == 2469134);
	/* Through a pointer, the parameters' types convert the arguments too. */
	ok(fp(5) == 10);
	ok(fp(-3) == -6);
	ops[1] = sum3;
	ok(ops[1](1, 2, 70000) == 69999);
	ok(pick(-1) == 1 && pick(0) == 2 && pick(32767) == 3 && pick(-32768) == 4);
	ok(pick(65535) == 5 && pick(-65536) == 5 && pick(0x10000) == 5 && pick(65536 - 1) == 5);
	ok(pick(0xFFFFFFFF) == 1 && pick(0x7FFF0000) == 5 && pick(-65537) == 5);
	ok(pick_nodefault(7) == 7 && pick_nodefault(1) == 1 && pick_nodefault(0x10007) == 0);
	ok(pick_nodefault(0x10001) == 0 && pick_nodefault(0xFFFF0007) == 0);
	pointers_by_longs();
	ok(locals(-2) == 1);
	ok(locals(40) == 2);
	/* Truth, logic and choice. */
	a = 0x10000;
	ok(a && 1);
	ok(!(a == 0));
	ok(!!a == 1);
	ok((a ? 1 : 2) == 1);
	a = 0;
	ok((a || 0) == 0);
	ok(!a);
	if (a) ok(0);
	a = 0x10000;
	if (!a) ok(0);
	i = 0;
	while (a) {
		a >>= 4;
		i++;
	}
	ok(i == 5);
	for (a = 3; a; a--) i++;
	ok(i == 8);
	i = 1;
	ok((i ? 70000 : 5) == 70000);
	ok((i ? 5 : 70000L) == 5);
	i = 0;
	ok((i ? 5 : -70000L) == -70000);
	ok((i ? 70000L : -1) == -1);
	/* Compound assignment between the types. */
	i = 10;
	i += 70000;
	ok(i == 4474);
	a = 10;
	a += i;
	ok(a == 4484);
	a -= 65536L * 2;
	ok(a == -126588);
	a <<= 8;
	ok(a == -32406528);
	a >>= 20;
	ok(a == -31);
	u = 0x80000000;
	u >>= 31;
	ok(u == 1);
	a = 7;
	a |= 0x10000;
	a &= 0x10003;
	a ^= 1;
	ok(a == 0x10002);
	return failed;
}
