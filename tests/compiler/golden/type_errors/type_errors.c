/* Declarations with const, extern, void and variable arguments, then calls with differing argument
   counts and stores to const names. */
int add(int a, int b);
int none(void);
int many(char *f, ...);
const int limit;
extern char buf[];
int buf[4];
int var(int n, ...) { return n; }
int main()
{
	const char *text;
	void *any;
	void nothing;
	add(1);
	add(1, 2, 3);
	none(4);
	many();
	many("a", 1, 2);
	limit = 3;
	limit++;
	text = "x";
	*text = 'y';
	text[0] += 1;
	text = "z";
	any = text;
	return *any;
}
