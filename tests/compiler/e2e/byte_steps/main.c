/* Chars stepped in place (locals, globals, members, elements) from the edges of their ranges,
 * each checked against the same step of an int cut to the char's range. */

unsigned char starts[] = {0, 1, 126, 127, 128, 129, 254, 255};

unsigned char gu;
signed char gs;
struct cell {
	unsigned char count;
	signed char level;
} cells[3];

/* The int v cut to an unsigned char, and to a signed one. */
int as_unsigned(int v)
{
	return v & 255;
}

int as_signed(int v)
{
	v &= 255;
	return v > 127 ? v - 256 : v;
}

int locals(unsigned char start)
{
	unsigned char u = start;
	signed char s = start;
	int wide = start;
	int expect;
	u++;
	if (u != as_unsigned(wide + 1)) return 1;
	u--;
	u--;
	if (u != as_unsigned(wide - 1)) return 2;
	u += 3;
	if (u != as_unsigned(wide + 2)) return 3;
	u -= 2;
	u -= 200;
	if (u != as_unsigned(wide - 200)) return 4;
	expect = as_signed(start);
	s++;
	if (s != as_signed(expect + 1)) return 5;
	s -= 3;
	if (s != as_signed(expect - 2)) return 6;
	s += 130;
	if (s != as_signed(expect + 128)) return 7;
	--s;
	++u;
	if (s != as_signed(expect + 127) || u != as_unsigned(wide - 199)) return 8;
	return 0;
}

int statics(unsigned char start)
{
	int wide = start;
	gu = start;
	gs = start;
	gu++;
	gu += 4;
	if (gu != as_unsigned(wide + 5)) return 11;
	gu -= 6;
	--gu;
	if (gu != as_unsigned(wide - 2)) return 12;
	gs--;
	gs -= 3;
	if (gs != as_signed(as_signed(wide) - 4)) return 13;
	gs += 100;
	++gs;
	if (gs != as_signed(as_signed(wide) + 97)) return 14;
	return 0;
}

int members(unsigned char start, struct cell *c)
{
	int wide = start;
	unsigned char i = 1;
	c->count = start;
	c->level = start;
	c->count++;
	c->count += 2;
	c->level--;
	if (c->count != as_unsigned(wide + 3) || c->level != as_signed(as_signed(wide) - 1))
		return 21;
	cells[i].count = start;
	cells[i].count--;
	cells[i].count -= 5;
	cells[i].level = start;
	cells[i].level += 7;
	if (cells[1].count != as_unsigned(wide - 6) || cells[1].level != as_signed(as_signed(wide) + 7))
		return 22;
	return 0;
}

/* The value of the step is used: the old value of x++. */
int values(unsigned char start)
{
	unsigned char u = start;
	int wide = start;
	if (u++ != wide || u != as_unsigned(wide + 1)) return 31;
	return 0;
}

/* Counted down to 0 by --n tested at once: n passes, 256 for 0. */
int count_down(unsigned char n)
{
	int passes = 0;
	do
		passes++;
	while (--n);
	return passes;
}

/* n-- tested: the old value, n passes. */
int count_after(unsigned char n)
{
	int passes = 0;
	while (n--) passes++;
	return passes;
}

int count_down_by_two(unsigned char n)
{
	int passes = 0;
	while ((n -= 2) != 0) passes++;
	return passes;
}

int main(void)
{
	unsigned char i;
	int failed;
	if (count_down(1) != 1 || count_down(2) != 2 || count_down(255) != 255 ||
	    count_down(0) != 256)
		return 41;
	if (count_after(3) != 3 || count_after(0) != 0 || count_after(255) != 255) return 43;
	if (count_down_by_two(4) != 1 || count_down_by_two(2) != 0 || count_down_by_two(0) != 127)
		return 42;
	for (i = 0; i < sizeof starts; i++) {
		if ((failed = locals(starts[i])) != 0) return failed;
		if ((failed = statics(starts[i])) != 0) return failed;
		if ((failed = members(starts[i], &cells[0])) != 0) return failed;
		if ((failed = values(starts[i])) != 0) return failed;
	}
	return 0;
}
