/* Every loop with break and continue. */
int checks, failed;

/* Each call is one numbered check, so a failure is traced by counting the calls to ok that main
   has made. */
int ok(int cond)
{
	checks++;
	if (!cond && !failed) failed = checks;
	return cond;
}

int main()
{
	int i, j, n;
	n = 0;
	i = 0;
	while (i < 10) {
		i++;
		/* i is already raised here, so continue at 3 skips only the addition and the loop still
		   moves on. */
		if (i == 3) continue;
		if (i == 8) break;
		n += i;
	}
	ok(n == 1 + 2 + 4 + 5 + 6 + 7);
	n = 0;
	i = 0;
	do {
		i++;
		if (i % 2) continue;
		n += i;
	} while (i < 10);
	ok(n == 30);
	i = 0;
	do i++; while (0);
	ok(i == 1);
	n = 0;
	for (i = 0; i < 5; i++) {
		for (j = 0; j < 5; j++) {
			/* The rows i = 0 to 4 add 0, 1, 1, 2 and 3, as j = 1 is skipped and j stops below i. */
			if (j == i) break;
			if (j == 1) continue;
			n++;
		}
	}
	ok(n == 7);
	n = 0;
	for (;;) {
		if (++n == 50) break;
	}
	ok(n == 50);
	for (i = 0; i < 3;) i++;
	ok(i == 3);
	n = 0;
	for (i = 10; i; i--) n++;
	ok(n == 10);
	n = 0;
	while (1) {
		do {
			n++;
			if (n > 100) break;
		} while (n % 10);
		if (n >= 40) break;
	}
	ok(n == 40);
	return failed;
}
