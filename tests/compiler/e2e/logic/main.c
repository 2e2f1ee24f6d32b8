/* && || ?: evaluate only what decides, and give 0 or 1. */
int checks, failed, calls;

int ok(int cond)
{
	checks++;
	if (!cond && !failed) failed = checks;
	return cond;
}

/* Counts its evaluations and passes v through, so calls shows which operands really ran. */
int hit(int v)
{
	calls++;
	return v;
}

int main()
{
	int a;
	calls = 0;
	ok((hit(0) && hit(1)) == 0);
	/* The zero on the left decides the result, so hit(1) must not run. */
	ok(calls == 1);
	ok((hit(2) && hit(3)) == 1);
	ok(calls == 3);
	ok((hit(4) || hit(5)) == 1);
	ok(calls == 4);
	ok((hit(0) || hit(0)) == 0);
	ok(calls == 6);
	ok((hit(0) || hit(0) || hit(7)) == 1);
	ok(calls == 9);
	a = 1 ? hit(10) : hit(20);
	ok(a == 10 && calls == 10);
	a = 0 ? hit(10) : hit(20);
	ok(a == 20 && calls == 11);
	/* Groups from the right, as 0 ? 1 : (0 ? 2 : 3). */
	a = 0 ? 1 : 0 ? 2 : 3;
	ok(a == 3);
	a = 1 ? 1 : 0 ? 2 : 3;
	ok(a == 1);
	a = 5;
	ok((a > 3 ? a < 10 ? 1 : 2 : 3) == 1);
	ok(!(a && 0) && (0 || a));
	return failed;
}
