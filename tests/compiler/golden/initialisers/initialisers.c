/* Gives starting values to scalars, arrays, strings and pointers, both global and local, and adds
   up some of them in f. */
int n = 5, m = -1;
unsigned char bytes[] = {1, 255, 128};
const int table[10] = {1, 2, 3, 4, 5, 6, 7, 8, 9};
char text[] = "ok";
char *names[] = {"a", "bc", 0};
int *at = &table[2];
int f(int k)
{
	static int calls = 3;
	static const char steps[] = {1, 2};
	/* Only a[0] takes k; the elements without a value become 0. */
	int a[3] = {k};
	int b[] = {1, 2};
	char s[4] = "ab";
	int x = k + 1;
	return x + calls + steps[1] + a[0] + b[1] + s[0];
}
