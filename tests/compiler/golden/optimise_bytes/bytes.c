/* Loops that load, compare and store single bytes of char arrays, indexed by an unsigned char, an
   int or a moving pointer. */
unsigned char row[20];
signed char speed[8];
char name[12];

int below_space(unsigned char limit)
{
	unsigned char i;
	int n = 0;
	for (i = 0; i < limit; i++)
		if (row[i] < 0x20) n++;
	return n;
}

int slow(void)
{
	unsigned char i;
	int n = 0;
	for (i = 0; i < 8; i++)
		if (speed[i] >= -2 && speed[i] <= 2) n++;
	return n;
}

int length(void)
{
	char *p = name;
	int n = 0;
	while (*p != 0 && *p != '.') {
		p++;
		n++;
	}
	return n;
}

void clear(void)
{
	int i;
	for (i = 0; i < 20; i++) row[i] = 0;
}

void count_down(void)
{
	int i;
	/* i runs from 8 down to 1, so the index runs from 7 to 0 and each element gets its index plus
	   1. */
	for (i = 8; i > 0; i--) speed[i - 1] = i;
}
