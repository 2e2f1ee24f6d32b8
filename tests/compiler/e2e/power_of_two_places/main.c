/* "*=", "/=" and "%=" by powers of two on every kind of place: globals, locals, bytes, a
 * _Bool, elements chosen with side effects, members, through pointers, longs; and the left
 * operand's side effects kept when the constant decides the result. */
struct point {
	int x;
	unsigned y;
	long z;
};

int checks, failed;
int calls;

void ok(int cond)
{
	checks++;
	if (!cond && !failed) failed = checks;
}

int counted(int v)
{
	calls++;
	return v;
}

int main()
{
	int a[4] = {-7, 7, -8, 100};
	unsigned ua[3] = {0xFFFF, 12, 0x8001};
	signed char sc = -100;
	unsigned char uc = 250;
	_Bool b = 1;
	struct point pt = {-9, 65535, -65536L};
	struct point *pp = &pt;
	long l = -3;
	unsigned long ul = 0xFFFFFFFFUL;
	long *lp = &l;
	int i = 0;
	int *ip = a;

	a[i++] /= 2;
	ok(a[0] == -3 && i == 1);
	a[i++] %= 4;
	ok(a[1] == 3 && i == 2);
	*ip *= 8;
	ok(a[0] == -24);
	ip[2] %= 16;
	ok(a[2] == -8);
	a[3] /= -4;
	ok(a[3] == -25);
	ua[0] /= 0x8000;
	ua[1] %= 8;
	ua[2] *= 2;
	ok(ua[0] == 1 && ua[1] == 4 && ua[2] == 2);
	sc *= 2;
	ok(sc == 56);
	sc /= 4;
	ok(sc == 14);
	sc = -100;
	sc %= 8;
	ok(sc == -4);
	uc *= 2;
	ok(uc == 244);
	uc /= 16;
	ok(uc == 15);
	uc %= 4;
	ok(uc == 3);
	b *= 2;
	ok(b == 1);
	b /= 2;
	ok(b == 0);
	pt.x /= 2;
	ok(pt.x == -4);
	pp->y %= 256;
	ok(pt.y == 255);
	pp->z /= 2;
	ok(pt.z == -32768L);
	pt.z *= 0x10000L;
	ok(pt.z == -2147483647L - 1);
	*lp *= 4;
	ok(l == -12);
	ul /= 16;
	ok(ul == 0x0FFFFFFFUL);
	ul %= 0x100000UL;
	ok(ul == 0xFFFFFUL);
	ok(counted(5) * 0 == 0 && calls == 1);
	ok(counted(-5) % 1 == 0 && calls == 2);
	ok(counted(7) / 1 == 7 && calls == 3);
	ok(0 * counted(3) == 0 && calls == 4);
	ok(counted(1) * 0L == 0 && calls == 5);
	i = 3;
	ok(-(i * 4) == -12 && (i * -4) == -12 && (-4 * i) == -12);
	ok((unsigned)-8 / 2 == 0x7FFC && -8 / 2 == -4);
	ok(1000 / 8 * 8 == 1000 && 1001 % 8 * 2 == 2);
	return failed;
}
