/* "&" of a function is its address, as its name is; "*" of a function pointer is the function
   again; "&" of an array is the address of the whole array, which moves by whole arrays. */

int add(int a, int b) { return a + b; }
int twice(int x) { return x * 2; }
long widen(long v) { return v + 1; }

int arr[4] = {1, 2, 3, 4};
char grid[3][5];
int (*gfp)(int, int) = &add;
int (*table[])(int) = { &twice, twice };
int (*whole)[4] = &arr;
int (*past)[4] = &arr + 1;

int functions()
{
	int (*fp)(int, int);
	int (*gp)(int);
	long (*lp)(long);
	fp = &add;
	if (fp(1, 2) != 3) return 1;
	if ((*fp)(2, 3) != 5) return 2;
	if ((**fp)(2, 3) != 5) return 3;
	if ((&add)(4, 4) != 8) return 4;
	if ((*add)(1, 1) != 2) return 5;
	gp = twice;
	if ((*gp)(5) != 10) return 6;
	if (gfp(3, 3) != 6 || (*gfp)(1, 0) != 1) return 7;
	if (table[0](2) != 4 || (*table[1])(3) != 6) return 8;
	if (&add != add || fp != &add || gp != &twice) return 9;
	lp = &widen;
	if ((*lp)(65535L) != 65536L) return 10;
	return 0;
}

int arrays()
{
	int loc[3];
	static int st[6];
	int (*lp)[3];
	int (*sp)[6];
	lp = &loc;
	loc[1] = 7;
	if ((*lp)[1] != 7) return 21;
	if ((char *)(lp + 1) - (char *)loc != 6) return 22;
	sp = &st;
	st[5] = 9;
	if ((*sp)[5] != 9 || (char *)(sp + 1) - (char *)st != 12) return 23;
	if ((*whole)[2] != 3 || (int)whole != (int)arr) return 24;
	if ((char *)past - (char *)arr != 8) return 25;
	if ((char *)(&grid + 1) - (char *)grid != 15) return 26;
	if ((char *)(&grid[1] + 1) - (char *)grid != 10) return 27;
	if ((int)&arr != (int)arr || *&arr != arr) return 28;
	if (sizeof(&arr) != 2 || sizeof(*&arr) != 8) return 29;
	return 0;
}

int main()
{
	int r;
	r = functions();
	if (r != 0) return r;
	return arrays();
}
