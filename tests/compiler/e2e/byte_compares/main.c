/* Comparisons of chars with chars and with constants at the edges of their ranges, as values
 * and as branches, each checked against the same comparison of the values as ints. */

unsigned char uvals[] = {0, 1, 126, 127, 128, 129, 254, 255};
signed char svals[] = {-128, -127, -1, 0, 1, 126, 127};
char cvals[] = {-128, -1, 0, 1, 127};

struct actor {
	unsigned char x;
	signed char dx;
};
struct actor actors[2] = {{200, -3}, {7, 100}};

#define COUNT(t) (sizeof t / sizeof t[0])

/* The six relations of a and b as the bits of a number. */
#define VALUES(a, b) \
	((a < b) | (a <= b) << 1 | (a > b) << 2 | (a >= b) << 3 | (a == b) << 4 | (a != b) << 5)
#define BRANCHES(r, a, b) \
	r = 0; \
	if (a < b) r |= 1; \
	if (a <= b) r |= 2; \
	if (a > b) r |= 4; \
	if (a >= b) r |= 8; \
	if (a == b) r |= 16; \
	if (a != b) r |= 32

int orders(int a, int b)
{
	return VALUES(a, b);
}

int unsigned_pair(unsigned char a, unsigned char b)
{
	int r;
	BRANCHES(r, a, b);
	return r == VALUES(a, b) && r == orders(a, b);
}

int signed_pair(signed char a, signed char b)
{
	int r;
	BRANCHES(r, a, b);
	return r == VALUES(a, b) && r == orders(a, b);
}

int plain_pair(char a, signed char b)
{
	int r;
	BRANCHES(r, a, b);
	return r == VALUES(a, b) && r == orders(a, b);
}

int mixed_pair(unsigned char a, signed char b)
{
	int r;
	BRANCHES(r, a, b);
	return r == VALUES(a, b) && r == orders(a, b);
}

/* x against the constant k, both ways round. */
#define AGAINST(x, k) \
	BRANCHES(r, x, k); \
	if (r != VALUES(x, k) || r != orders(x, k)) return 0; \
	BRANCHES(r, k, x); \
	if (r != VALUES(k, x) || r != orders(k, x)) return 0

int unsigned_constants(unsigned char x)
{
	int r;
	AGAINST(x, 0);
	AGAINST(x, 1);
	AGAINST(x, 127);
	AGAINST(x, 128);
	AGAINST(x, 254);
	AGAINST(x, 255);
	AGAINST(x, 256);
	AGAINST(x, -1);
	AGAINST(x, 'A');
	return 1;
}

int signed_constants(signed char x)
{
	int r;
	AGAINST(x, 0);
	AGAINST(x, -1);
	AGAINST(x, -128);
	AGAINST(x, -127);
	AGAINST(x, 126);
	AGAINST(x, 127);
	AGAINST(x, 128);
	AGAINST(x, 255);
	AGAINST(x, -129);
	return 1;
}

int plain_constants(char x)
{
	int r;
	AGAINST(x, 0);
	AGAINST(x, -1);
	AGAINST(x, -128);
	AGAINST(x, 127);
	AGAINST(x, 128);
	AGAINST(x, 255);
	return 1;
}

/* Chains of tests of chars, as branches and as values, against the relations of ints. */
int chains(unsigned char a, signed char b)
{
	int ia = a, ib = b, r = 0, e = 0;
	if (a < 128 && b > -2) r |= 1;
	if (a == 0 || b < 0) r |= 2;
	if (a && b) r |= 4;
	if (!a || !b) r |= 8;
	if (a > 5 && a < 200 && b != 7) r |= 16;
	if ((a >= 127 || b <= -127) && b) r |= 32;
	r |= (a < 1 || b > 126) << 6;
	/* The same with | and & of values, which take no jumps. */
	e = (ia < 128 & ib > -2) | (ia == 0 | ib < 0) << 1 | (ia != 0 & ib != 0) << 2 |
	    (ia == 0 | ib == 0) << 3 | (ia > 5 & ia < 200 & ib != 7) << 4 |
	    ((ia >= 127 | ib <= -127) & ib != 0) << 5 | (ia < 1 | ib > 126) << 6;
	return r == e;
}

int main(void)
{
	unsigned i, j;
	for (i = 0; i < COUNT(uvals); i++) {
		for (j = 0; j < COUNT(uvals); j++) {
			if (!unsigned_pair(uvals[i], uvals[j])) return 1;
			if (VALUES(uvals[i], uvals[j]) != orders(uvals[i], uvals[j])) return 2;
		}
		for (j = 0; j < COUNT(svals); j++) {
			if (!mixed_pair(uvals[i], svals[j])) return 3;
			if (!chains(uvals[i], svals[j])) return 12;
		}
		if (!unsigned_constants(uvals[i])) return 4;
	}
	for (i = 0; i < COUNT(svals); i++) {
		for (j = 0; j < COUNT(svals); j++) {
			if (!signed_pair(svals[i], svals[j])) return 5;
			if (VALUES(svals[i], svals[j]) != orders(svals[i], svals[j])) return 6;
		}
		for (j = 0; j < COUNT(cvals); j++)
			if (!plain_pair(cvals[j], svals[i])) return 7;
		if (!signed_constants(svals[i])) return 8;
	}
	for (i = 0; i < COUNT(cvals); i++)
		if (!plain_constants(cvals[i])) return 9;
	/* Members, through a pointer. */
	{
		struct actor *p = actors;
		if (!(p->x > 199) || p->x >= 201 || !(p->dx < -2) || p->dx < -3) return 10;
		if (p[1].x == 200 || p[1].dx != 100 || p->x < p[1].x || p[1].dx <= p->dx) return 11;
	}
	return 0;
}
