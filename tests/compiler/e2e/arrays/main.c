/* Global and local arrays, pointers and their arithmetic, int arrays scaled like pointers. */
int checks, failed;
int garr[10];
char gbuf[10];
int *gp;

int ok(int cond)
{
	checks++;
	/* Once failed is set it stays, so later failures do not replace the first number. */
	if (!cond && !failed) failed = checks;
	return cond;
}

int sum(int *p, int n)
{
	int s;
	s = 0;
	while (n--) s += *p++;
	return s;
}

int main()
{
	int la[5], i, *p, *q;
	char *cp;
	for (i = 0; i < 10; i++) garr[i] = i * i;
	ok(garr[3] == 9);
	ok(*(garr + 4) == 16);
	ok(*(4 + garr) == 16);
	p = garr + 9;
	ok(*(p - 1) == 64);
	/* The offsets count ints, so -1 + 3 lands on garr[2], which is 4. */
	ok(*(garr - 1 + 3) == 4);
	ok(sum(garr, 10) == 285);
	for (i = 0; i < 5; i++) la[i] = 10 + i;
	ok(sum(la, 5) == 60);
	p = la;
	q = la + 4;
	ok(*q == 14);
	/* Subtracting pointers gives elements, not bytes: 4 here, though the addresses lie 8 bytes
	   apart. */
	ok(q - p == 4);
	ok(p - q == -4);
	ok(la + 4 - p == 4);
	ok(p - (la + 4) == -4);
	ok(&la[3] - la == 3);
	ok(*&la[2] == 12);
	q = &la[1];
	/* q points at la[1], so q[1] is la[2]. */
	q[1] = 99;
	ok(la[2] == 99);
	++q;
	ok(*q == 99);
	q--;
	ok(*q == 11);
	/* From la[1] this goes to la[3], and the step back by 3 below ends on la[0]. */
	q += 2;
	ok(*q == 13);
	q -= 3;
	ok(*q == 10);
	gp = garr;
	gp++;
	ok(*gp == 1);
	ok(gp[2] == 9);
	cp = gbuf;
	*cp++ = 'x';
	*cp = 'y';
	ok(gbuf[0] == 'x' && gbuf[1] == 'y');
	ok(cp - gbuf == 1);
	ok(gbuf - cp == -1);
	ok(sizeof(garr) == 20 && sizeof(gbuf) == 10);
	/* An int and a pointer take 2 bytes each here, so five ints take 10. */
	ok(sizeof(la) == 10 && sizeof(p) == 2 && sizeof(cp) == 2 && sizeof(i) == 2);
	ok(sizeof(int) == 2 && sizeof(char) == 1);
	return failed;
}
