/* Octal and hex escapes, \a \v \?, and bytes above 127 in strings and character constants. */
int checks, failed;

int ok(int cond)
{
	checks++;
	if (!cond && !failed) failed = checks;
	return cond;
}

int main()
{
	char *s, c;
	ok('\101' == 65);
	ok('\x41' == 65);
	ok('\0' == 0);
	ok('\012' == 10);
	ok('\a' == 7);
	ok('\v' == 11);
	ok('\?' == 63);
	ok('\x7f' == 127);
	/* A char constant is a char: above 127 it is negative, as a char variable holding it. */
	ok('\377' == -1);
	ok('\x80' == -128);
	c = '\xff';
	ok(c == '\xff');
	ok('\1\2' == 258);
	s = "\101\x42\103\0D";
	ok(s[0] == 65 && s[1] == 66 && s[2] == 67 && s[3] == 0 && s[4] == 68 && s[5] == 0);
	/* Up to three octal digits; a hex escape takes every hex digit. */
	s = "\0123\x4g";
	ok(s[0] == 10 && s[1] == 51 && s[2] == 4 && s[3] == 103);
	s = "\a\v\?\\\"\'";
	ok(s[0] == 7 && s[1] == 11 && s[2] == 63 && s[3] == 92 && s[4] == 34 && s[5] == 39);
	/* Every byte is kept: 200 and 128 are not cut to 7 bits. */
	s = "\310\200\377";
	ok((s[0] & 255) == 200 && (s[1] & 255) == 128 && s[2] == -1 && s[3] == 0);
	s = "\xC3\xA9t\xC3\xA9";
	ok((s[1] & 255) == 169 && s[2] == 116 && s[5] == 0);
	ok(raw_bytes());
	return failed;
}
