/* The value of an assignment to an unsigned char or a signed char is the byte stored, as C has
 * it: "=", the compound forms and "++"/"--" before the operand, used in an expression, a
 * condition, an argument and a return; the old value of a postfix step; a plain char keeps
 * the whole value computed, as the old dialect had it. */
unsigned char uc;
signed char sc;
char pc;
unsigned char bytes[2];
int checks, failed;

void ok(int cond)
{
	checks++;
	if (!cond && !failed) failed = checks;
}

int same(int v)
{
	return v;
}

unsigned char bumped(void)
{
	return uc += 10;
}

int main()
{
	unsigned char *p = bytes;
	int r;

	uc = 250;
	ok((uc += 10) == 4);
	sc = 120;
	ok((sc += 10) == -126);
	uc = 250;
	ok((uc = uc + 10) == 4 && uc == 4);
	uc = 255;
	ok(++uc == 0);
	sc = -128;
	ok(--sc == 127);
	uc = 255;
	ok(uc++ == 255 && uc == 0);
	bytes[0] = 250;
	ok((*p *= 2) == 244);
	bytes[1] = 255;
	ok(++p[1] == 0);
	uc = 100;
	ok(same(uc *= 3) == 44);
	uc = 250;
	ok(bumped() == 4);
	uc = 250;
	r = 0;
	if ((uc += 6) == 0) r = 1;
	ok(r == 1);
	uc = 0;
	sc = 0;
	r = (uc -= 1) + (sc -= 1);
	ok(r == 254);
	uc = 1;
	ok((uc <<= 8) == 0);
	pc = 120;
	ok((pc += 10) == 130); /* a plain char: the whole value */
	for (uc = 250, r = 0; uc != 4; uc += 2) r++;
	ok(r == 5);
	return failed;
}
