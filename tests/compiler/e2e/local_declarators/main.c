/* Locals declared with C's declarators: tables of function pointers, pointers to rows. */
int one(void) { return 1; }
int two(void) { return 2; }
int main()
{
	/* Declared inside main because the definitions come after it. */
	int three(int), four(void);
	int (*pick(int n))(void);
	int (*t[2])(void) = { one, two };
	int (*u[])(void) = { two, one, two };
	static int (*s[2])(void) = { two, two };
	int m[2][2] = { { 1, 2 }, { 3, 4 } };
	/* r points at the second row, so (*r)[1] is 4 and r[-1] steps back a whole row to reach 1. */
	int (*r)[2] = m + 1;
	if (t[0]() + t[1]() != 3 || sizeof u != 6 || u[1]() != 1 || s[1]() != 2) return 1;
	if ((*r)[1] != 4 || r[-1][0] != 1) return 2;
	if (three(1) != 3 || four() != 4 || pick(1)() != 2) return 3;
	return 0;
}

int three(int x) { return x * 3; }
int four(void) { return 4; }
int (*pick(int n))(void) { return n ? two : one; }
