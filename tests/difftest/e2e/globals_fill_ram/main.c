/* Globals that fill most of the work RAM below the stack still leave the stack alone:
 * every byte written is read back, and calls deep enough to use a good part of the stack
 * come back. */
char big[6000];
int words[300];

int depth(int n)
{
	int pad[4];
	pad[3] = n;
	if (n == 0) return 0;
	return depth(n - 1) + pad[3] - n + 1;
}

int main()
{
	int i, bad;
	for (i = 0; i < 6000; i++) big[i] = i;
	for (i = 0; i < 300; i++) words[i] = i * 7;
	bad = depth(40) != 40;
	for (i = 0; i < 6000; i++)
		if (big[i] != ((i & 255) ^ 128) - 128) bad++;
	for (i = 0; i < 300; i++)
		if (words[i] != i * 7) bad++;
	printf("bad %d\n", bad);
	return bad + 5;
}
