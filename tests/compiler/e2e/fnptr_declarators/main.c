/* Pointers to functions declared as C declares them: tables of them, functions taking and
   returning them, calls through each form, casts and typedefs of their types. */
int twice(int x) { return x + x; }
int neg(int x) { return -x; }
char low(int x) { return x + 1; }

int steps;
void step_a(void) { steps = steps * 10 + 1; }
void step_b(void) { steps = steps * 10 + 2; }
void step_c(void) { steps = steps * 10 + 3; }

void (*states[3])(void) = { step_a, step_b, step_c };
int (*fp)(int);
typedef int (*unary)(int);
typedef int op(int);
typedef void action(void);
op twice, neg;
op *chosen = neg;
action *script[2] = { step_c, step_a };
/* Tables of const pointers lie in ROM, as const tables do. */
void (*const fixed[2])(void) = { step_b, step_c };
char *const words[] = { "up", "down" };
op *const pair[2] = { twice, neg };
int run(op *f, op g, int v) { return f(g(v)); }
unary ops[2];
char room[sizeof(int *[3]) + sizeof(char (*)[7]) + sizeof(int[2][3])];

int apply(int (*f)(int), int v) { return f(v); }
int (*pick(int n))(int) { return n ? neg : twice; }
unary choose(int n) { return n ? twice : neg; }

long widen(long v) { return v * 2; }
int (*(*deep)(int))(int) = pick;
long lapply(long (*f)(long), long v) { return f(v); }

struct point {
	int x, y;
};
struct point mirror(int x, int y)
{
	struct point q;
	q.x = y;
	q.y = x;
	return q;
}

struct odd {
	char a, b, c;
};
int weigh(int k, struct odd o, struct point p, int m) { return k * 1000 + o.a * 100 + o.b * 10 + o.c + p.x * p.y + m; }

struct machine {
	int state;
	void (*enter)(void);
};

int main()
{
	int i;
	int w;
	char (*cp)(int);
	struct machine mc;
	fp = twice;
	if (fp(21) != 42 || (*fp)(4) != 8) return 1;
	for (i = 0; i < 3; i++) states[i]();
	(*states[0])();
	if (steps != 1231) return 2;
	ops[0] = twice;
	ops[1] = neg;
	if (ops[1](ops[0](3)) != -6) return 3;
	if (apply(neg, 5) != -5 || apply(fp, 6) != 12) return 4;
	if (pick(1)(7) != -7 || pick(0)(7) != 14 || choose(0)(2) != -2) return 5;
	w = (int)twice;
	if (((int (*)(int))w)(9) != 18) return 6;
	if (sizeof(int (*)(int)) != 2 || sizeof(int *[3]) != 6 || sizeof(states) != 6) return 7;
	cp = low;
	if (cp(64) != 65) return 8;
	mc.enter = step_b;
	steps = 0;
	mc.enter();
	if (steps != 2) return 9;
	if (fp == neg || fp != twice) return 10;
	if (sizeof room != 6 + 2 + 12) return 11;
	steps = 0;
	script[0]();
	(*script[1])();
	if (chosen(3) != -3 || run(twice, neg, 4) != -8 || steps != 31) return 17;
	fixed[1]();
	if (steps != 313 || words[1][0] != 'd' || pair[1](pair[0](2)) != -4) return 18;
	if ((unsigned)fixed >= 0x8000 || (unsigned)words >= 0x8000 || (unsigned)pair >= 0x8000)
		return 19;
	if ((unsigned)script < 0x8000) return 20;
	{
		long (*lf)(long) = widen;
		struct point (*mf)(int, int) = mirror;
		struct point a, b;
		/* The prototype in the pointer's type widens the int argument to a long. */
		if (lf(40000) != 80000L || lf(-3) != -6L || lapply(lf, 7) != 14L) return 12;
		if ((*twice)(5) != 10 || (**fp)(6) != 12) return 13;
		if (deep(1)(8) != -8 || (*deep)(0)(8) != 16) return 14;
		a = mf(1, 2);
		b = (*mf)(a.x, 7);
		if (a.x != 2 || a.y != 1 || b.x != 7 || b.y != 2 || mf(3, 4).x != 4) return 15;
	}
	{
		int (*wf)(int, struct odd, struct point, int) = weigh;
		struct odd o;
		struct point p;
		o.a = 1;
		o.b = 2;
		o.c = 3;
		p.x = 5;
		p.y = 6;
		/* Structures by value through a pointer, with words on both sides of them. */
		if (wf(4, o, p, 7) != 4000 + 123 + 30 + 7 || (*wf)(0, o, mirror(2, 3), 1) != 123 + 6 + 1)
			return 16;
	}
	return 0;
}
