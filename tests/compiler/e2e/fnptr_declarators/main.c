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
unary ops[2];
char room[sizeof(int *[3]) + sizeof(char (*)[7]) + sizeof(int[2][3])];

int apply(int (*f)(int), int v) { return f(v); }
int (*pick(int n))(int) { return n ? neg : twice; }
unary choose(int n) { return n ? twice : neg; }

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
	return 0;
}
