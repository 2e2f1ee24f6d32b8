/* Prototypes and declarations without a body, (void) lists, void functions, extern
 * declarations completed by the definition, const and volatile, enumerations, and
 * declarations after statements and in the first clause of for. */
int checks, failed;

int ok(int cond);
int add(int a, int b);
int sum3(int, int, int);
extern int later();
static int seven(void);
void bump(int *counter);
int printf(char *format, ...);

extern int shared;
extern int table[];
int shared;
int table[5];
const int limit;
volatile unsigned char flag;
unsigned const short mask;

enum color { RED, GREEN = 5, BLUE, LAST = BLUE * 2 + 1 };
enum { SMALL = -2, NEXT };
enum color paint;
int sized[LAST - 10];

int ok(int cond)
{
	checks++;
	if (!cond && !failed) failed = checks;
	return cond;
}

int main(void)
{
	int total;
	total = add(2, 3);
	ok(total == 5);
	ok(sum3(1, 2, 3) == 6);
	ok(later() == 11);
	ok(seven() == 7);
	shared = 4;
	bump(&shared);
	ok(shared == 5);
	table[4] = 9;
	ok(table[4] == 9);
	ok(sizeof table == 10);
	printf("%d %d\n", RED, LAST);
	ok(limit == 0 && flag == 0 && mask == 0);

	ok(RED == 0 && GREEN == 5 && BLUE == 6 && LAST == 13);
	ok(SMALL == -2 && NEXT == -1);
	paint = BLUE;
	ok(paint == 6 && sizeof paint == 2);
	ok(sizeof sized == 6);
	switch (paint) {
	case RED: ok(0); break;
	case BLUE: ok(1); break;
	default: ok(0); break;
	}

	/* declarations after statements, in blocks and in loops */
	int late;
	late = 3;
	for (int i = 0; i < 4; i++)
		late += i;
	ok(late == 9);
	for (int i = 10, j = 1; i > j; i -= 3) {
		int inner;
		inner = i;
		if (inner == 4) break;
		late++;
	}
	ok(late == 11);
	{
		late = late * 2;
		enum { LOCAL = 40 };
		int more;
		more = LOCAL + late;
		ok(more == 62);
	}
	int *where;
	where = &late;
	*where = 1;
	ok(late == 1);
	const char *text;
	text = "abc";
	ok(text[2] == 'c');
	return failed;
}

int add(int a, int b) { return a + b; }
int sum3(int a, int b, int c) { return a + b + c; }
int later() { return 11; }
static int seven(void) { return 7; }
void bump(int *counter) { *counter = *counter + 1; }
