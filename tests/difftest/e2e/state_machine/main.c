/* A tokenizer as a state machine with nested switches and a recursive call from a case,
 * an evaluator that calls through function addresses, a static counter and a table of
 * functions. The screen is what the same program prints on the host with 16-bit ints. */
#include <stdio.h>
int state;
int tokens;
int digits;
int ops[4];
char line[32];

int add(int a, int b) { return a + b; }
int sub(int a, int b) { return a - b; }
int mul(int a, int b) { return a * b; }

int counter()
{
	static int n;
	n = n + 1;
	return n;
}

int step(char ch)
{
	switch (state) {
	case 0:
		if (ch >= '0' && ch <= '9') { state = 1; digits++; tokens++; }
		else if (ch == '+' || ch == '-' || ch == '*') { tokens++; }
		else if (ch == ' ') ;
		else return -1;
		break;
	case 1:
		switch (ch) {
		case '0': case '1': case '2': case '3': case '4':
		case '5': case '6': case '7': case '8': case '9':
			digits++;
			break;
		case ' ':
			state = 0;
			break;
		default:
			state = 0;
			return step(ch);
		}
		break;
	default:
		return -2;
	}
	return 0;
}

int eval(char *s)
{
	int acc, n, op;
	int f;
	acc = 0;
	op = '+';
	while (1) {
		n = 0;
		while (*s == ' ') s++;
		while (*s >= '0' && *s <= '9') n = n * 10 + (*s++ - '0');
		if (op == '+') f = add;
		else if (op == '-') f = sub;
		else f = mul;
		acc = f(acc, n);
		while (*s == ' ') s++;
		if (*s == 0) break;
		op = *s++;
	}
	return acc;
}

int main()
{
	char *p;
	int r, i;
	strcpy(line, "12 + 345*6 - 7");
	state = 0;
	for (p = line; *p; p++) {
		r = step(*p);
		if (r) break;
	}
	printf("t=%d d=%d r=%d\n", tokens, digits, r);
	printf("eval=%d\n", eval(line));
	for (i = 0; i < 4; i++) counter();
	printf("static %d\n", counter());
	ops[0] = add; ops[1] = sub; ops[2] = mul;
	r = 0;
	for (i = 0; i < 3; i++) { p = ops[i]; r = r * 100 + p(7, 3); }
	printf("table %d\n", r);
	printf("%d\n", sizeof(line) + sizeof(int) * 10 + sizeof(ops));
	return eval("2*3+4");
}
