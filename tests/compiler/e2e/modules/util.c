/* Keeps a running total, a name buffer and a call counter, all in static storage, so each call
   builds on the ones before. */
int shared;
char name[8];

int bump(int v)
{
	shared += v;
	return shared;
}

int setname()
{
	char *s, *d;
	s = "util";
	d = name;
	while (*d++ = *s++)
		;
	return 0;
}

int ticks()
{
	static int n;
	return ++n;
}
