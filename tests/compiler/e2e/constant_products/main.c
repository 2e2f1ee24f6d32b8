/* "*", "/" and "%" of two constants, which the compiler may work out itself, against the
 * run-time's routines on the same values in variables: every sign, a product that wraps, the
 * most negative int, and the divisors it leaves to the routines (0, and -1 of -32768). Then a
 * constant worked out so is a divisor or factor again: x / (2 * 4) is x / 8. */
int checks, failed;
int a, b;
unsigned ua, ub;

void ok(int cond)
{
	checks++;
	if (!cond && !failed) failed = checks;
}

#define SIGNED(X, Y) \
	a = X; \
	b = Y; \
	ok((X) * (Y) == a * b); \
	ok((X) / (Y) == a / b); \
	ok((X) % (Y) == a % b)

#define UNSIGNED(X, Y) \
	ua = X; \
	ub = Y; \
	ok((X) * (Y) == ua * ub); \
	ok((X) / (Y) == ua / ub); \
	ok((X) % (Y) == ua % ub)

int main()
{
	int x = -100;
	unsigned u = 50000;

	SIGNED(7, 2);
	SIGNED(-7, 2);
	SIGNED(7, -2);
	SIGNED(-7, -2);
	SIGNED(300, 300);
	SIGNED(0x8000, 2);
	SIGNED(0x8000, -1);
	SIGNED(0x8000, 0x8000);
	SIGNED(12345, 0);
	SIGNED(-12345, 0);
	SIGNED(0, 5);
	UNSIGNED(7u, 2u);
	UNSIGNED(0xFFFFu, 2u);
	UNSIGNED(0xFFFFu, 0xFFFFu);
	UNSIGNED(0x8000u, 0x8000u);
	UNSIGNED(50000u, 0u);
	UNSIGNED(3u, 0xFFF0u);
	ok(x / (2 * 4) == -12 && x % (2 * 4) == -4 && x * (2 * 4) == -800);
	ok(u / (2u * 4u) == 6250 && u % (4u * 4u) == 0 && (2u * 4u) * u == 6784);
	ok(x * (-2 * 4) == 800 && x / (64 / 8) == -12 && x % (48 % 32) == -4);
	ok(2 * 3 * 4 == 24 && 100 / 10 / 5 == 2 && 2 * 4 * x == -800);
	return failed;
}
