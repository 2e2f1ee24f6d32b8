/* Chars are bytes widened with their sign; stores keep the low byte. */
int checks, failed;
char g, gs[4];

int ok(int cond)
{
	checks++;
	if (!cond && !failed) failed = checks;
	return cond;
}

int widen(char c) { return c; }

int main()
{
	char c, s[3];
	int v;
	c = 200;
	ok(c == -56);
	g = 255;
	ok(g == -1);
	v = (g = 300);
	ok(v == 300);
	ok(g == 44);
	s[1] = 127;
	s[1]++;
	ok(s[1] == -128);
	gs[2] = 'A';
	ok(gs[2] + 1 == 'B');
	ok(widen(0x1FF) == -1);
	ok(widen('z') == 122);
	ok('ab' == 0x6162);
	ok('\n' == 10);
	memory[0xC800] = 0x81;
	ok(memory[0xC800] == -127);
	ok((memory[0xC800] & 255) == 0x81);
	c = 'a';
	c = c - 32;
	ok(c == 'A');
	return failed;
}
