/* Small functions called where a copy of their body may stand in for the call: accessors, math
 * helpers of ints and chars, a long result, an overlap test called in nested loops, one helper
 * twice in one expression, with locals of its own, with labels of its own copied more than once,
 * a recursive function, and one whose address is taken and called through a pointer. Each
 * check returns its number when the value differs. */

struct point {
	int x;
	int y;
};

struct box {
	unsigned char x, y, w, h;
};

int get_x(struct point *p) { return p->x; }
int get_y(struct point *p) { return p->y; }
void set_y(struct point *p, int v) { p->y = v; }

int abs8(signed char v) { return v < 0 ? -v : v; }
int min(int a, int b) { return a < b ? a : b; }
int clamp(int v, int lo, int hi) { return v < lo ? lo : v > hi ? hi : v; }
unsigned char low_nibble(unsigned char c) { return c & 15; }
int one(void) { return 1; }
void nothing(void) {}

long widen_square(int a) { return (long)a * a; }
long add_long(long a, long b) { return a + b; }

/* A parameter written in the body: the copy writes the word pushed for it, not the caller's. */
int count_down(int n)
{
	int steps = 0;
	while (n > 0) {
		n -= 3;
		steps++;
	}
	return steps;
}

unsigned char overlap(const struct box *a, const struct box *b)
{
	return a->x < b->x + b->w && b->x < a->x + a->w && a->y < b->y + b->h &&
	       b->y < a->y + a->h;
}

static int twice(int a) { return a + a; }

int fact(int n) { return n <= 1 ? 1 : n * fact(n - 1); }

int negate(int a) { return -a; }

struct box boxes[4] = {{0, 0, 8, 8}, {4, 4, 8, 8}, {20, 0, 4, 4}, {2, 6, 4, 4}};

int accessors(void)
{
	struct point s;
	struct point *p = &s;
	int i, total = 0;
	s.x = 7;
	set_y(p, -3);
	if (get_x(&s) != 7) return 1;
	if (get_y(p) != -3) return 2;
	for (i = 0; i < 5; i++) {
		set_y(&s, i);
		total += get_x(p) + get_y(&s);
	}
	if (total != 7 * 5 + 10) return 3;
	return 0;
}

int helpers(void)
{
	int i, sum = 0;
	signed char c = -100;
	if (abs8(c) != 100) return 11;
	if (abs8(5) != 5) return 12;
	if (min(3, -4) != -4 || min(-4, 3) != -4) return 13;
	if (clamp(500, 0, 255) != 255 || clamp(-5, 0, 255) != 0 || clamp(9, 0, 255) != 9) return 14;
	if (low_nibble(0xAB) != 11) return 15;
	for (i = -3; i <= 3; i++) {
		sum += abs8(i) + min(i, 0) + clamp(i * 100, -150, 150) + one();
		nothing();
	}
	/* 12 + -6 + 0 + 7 */
	if (sum != 13) return 16;
	for (i = 0; i < 4; i++)
		if (count_down(i * 3) != i) return 17;
	return 0;
}

int longs(void)
{
	int i;
	long total = 0;
	if (widen_square(300) != 90000L) return 21;
	for (i = 0; i < 4; i++) total = add_long(total, widen_square(200 + i));
	if (total != 40000L + 40401L + 40804L + 41209L) return 22;
	return 0;
}

int collisions(void)
{
	int i, j, hits = 0;
	for (i = 0; i < 4; i++)
		for (j = 0; j < 4; j++)
			if (i != j && overlap(&boxes[i], &boxes[j])) hits++;
	/* 0-1, 1-3, 0-3 each way */
	if (hits != 6) return 31;
	return 0;
}

int expressions(void)
{
	int k = 5, i, n = 0;
	if (twice(k) + twice(k + 1) != 22) return 41;
	if (min(twice(3), twice(2)) != 4) return 42;
	for (i = 0; i < 3; i++) n += twice(i) * twice(i + 1);
	/* 0 + 8 + 24 */
	if (n != 32) return 43;
	return 0;
}

int others(void)
{
	int (*f)(int) = negate;
	int i, n = 0;
	if (fact(6) != 720) return 51;
	for (i = 0; i < 3; i++) n += negate(i) + f(i);
	if (n != -6) return 52;
	if (f(-9) != 9) return 53;
	return 0;
}

int main(void)
{
	int failed;
	if ((failed = accessors()) != 0) return failed;
	if ((failed = helpers()) != 0) return failed;
	if ((failed = longs()) != 0) return failed;
	if ((failed = collisions()) != 0) return failed;
	if ((failed = expressions()) != 0) return failed;
	if ((failed = others()) != 0) return failed;
	return 0;
}
