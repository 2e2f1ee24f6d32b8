/* Calls functions directly, ahead of their definition and through a variable. */
int fp;
int add(int a, char b, int *c)
{
	return a + b + *c;
}
int main()
{
	int v;
	v = add(1, 2, &v);
	later();
	fp = add;
	v = fp(3, 4);
	return putchar('x');
}
int later() { return 0; }
