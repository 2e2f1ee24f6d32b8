/* Old-style definitions: parameter types follow the list, here in the opposite order. */
int total;
add(a, b)
char *b;
int a;
{
	return a + *b;
}
nothing()
{
	return;
}
int x, y;
