int three[3] = {1, 2, 3, 4};
char two[2] = "abc";
int counter;
int bad = counter + 1;
int call = twice(2);
int scalar[3] = 5;
int empty[] = {};
char c = "str";
int *p = &counter, ok = 1;
int open[2] = {1, 2;
int after = 7;
int wide = {1, 2};
int f(int n)
{
	int local[2] = {n, n, n};
	static int s = n;
	extern int elsewhere = 3;
	char text[2] = "long";
	int fine = n;
	return fine;
}
int list[] = {1 2};
int joined = 3
int next = 4;
struct pair { int a; int b; };
struct pair both = {1, 2};
int g(void)
{
	struct pair local = {3, 4};
	struct pair copy = both;
	return copy.a;
}
union nothing {};
union nothing none = {1};
