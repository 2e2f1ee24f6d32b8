/* Local statics keep their values between calls and start at 0; globals are writable RAM. */
int counter()
{
	static int n;
	n++;
	return n;
}

int other()
{
	static int n;
	static char history[4];
	history[n & 3] = n;
	n += 10;
	return n + history[0];
}

int total;
static int hidden;

int main()
{
	int i;
	for (i = 0; i < 5; i++) counter();
	if (counter() != 6) return 1;
	if (other() != 10) return 2;
	if (other() != 20) return 3;
	total = 1234;
	hidden = total + 1;
	if (hidden != 1235) return 4;
	return counter();
}
