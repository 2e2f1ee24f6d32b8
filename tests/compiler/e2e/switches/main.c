/* switch with default, fall-through, char cases and nesting. */
int checks, failed;

int ok(int cond)
{
	checks++;
	if (!cond && !failed) failed = checks;
	return cond;
}

int classify(int v)
{
	int r;
	r = 0;
	switch (v) {
	/* There is no break, so 1 runs on into case 2 and gives 10 + 20 = 30. */
	case 1: r = 10;
	case 2: r += 20; break;
	case -3: return 333;
	case 'x':
		switch (r) {
		/* r is still 0 here, so 'x' sets 7, falls into the inner default and ends at 14. */
		case 0: r = 7;
		default: r = r * 2;
		}
		break;
	/* This runs on into case 100, so an unlisted value gives -1 + 1000 = 999. */
	default: r = -1;
	case 100: r += 1000;
	}
	return r;
}

int main()
{
	int i, n;
	ok(classify(1) == 30);
	ok(classify(2) == 20);
	ok(classify(-3) == 333);
	ok(classify('x') == 14);
	ok(classify(100) == 1000);
	ok(classify(5) == 999);
	n = 0;
	for (i = 0; i < 6; i++) {
		switch (i) {
		/* continue belongs to the for loop and skips n++, which leaves five steps plus 100. */
		case 1: continue;
		case 4: n += 100; break;
		}
		n++;
	}
	ok(n == 105);
	switch (n) {}
	switch (n) { default: n = 1; }
	ok(n == 1);
	return failed;
}
