/* Declares globals, arguments and locals of several storage classes; the second size sum replaces
   the first before it is returned. */
int g[10];
char gc[10];
int *gp;
int f(int a, char b, char *s)
{
	int x;
	char y[3];
	static int count;
	static char name[8];
	register r;
	auto char z;
	int *px, pa[];
	count = count + 1;
	name[0] = b;
	x = sizeof(x) + sizeof(y) + sizeof(a) + sizeof(b) + sizeof(s) + sizeof(z) + sizeof(px) + sizeof(pa);
	x = sizeof(g) + sizeof(gc) + sizeof(gp) + sizeof(f);
	return x;
}
