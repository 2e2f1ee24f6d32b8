int 9bad;
int dup, dup;
int size[n];
int neg[-4];
int f(int a, b)
{
	return a;
}
int g(int a int b) { return 0; }
h() { return 1; }
int body() return 2;
int stmts(int a)
{
	int l;
	static int st;
	do a = 1; until (a);
	case 1: a = 2;
	break;
	continue;
	switch (a) { case x: break; case 2 a = 1; }
	a = a ? 1 ;
	3 = a;
	a = &3;
	a = l[1];
	a = (a + 1;
	a = a
	a = nothing;
	a = );
	a = sizeof(st) + sizeof(none) + sizeof(1);
	a = 'x
	l = 1;
	while (1) { switch (a) { default: break; } case 3: ; }
	a = f(1)[2];
}
int last()
{
	if (1) {
