/* typedef names for every kind of type: numbers, pointers, structures with and without tags,
 * pointers to them and arrays; in casts, sizeof and argument lists; hidden and scoped by blocks. */
typedef unsigned char UBYTE;
typedef signed char BYTE;
typedef unsigned int UWORD;
typedef char *string;
typedef struct actor {
	UBYTE x, y;
	BYTE dx;
} Actor;
typedef Actor *ActorPtr;
typedef struct {
	int lo, hi;
} Range;
typedef int Row[3];
typedef const UBYTE CUBYTE;

int checks, failed;
Actor cast[2];
Row table;
UWORD big = 40000;

int ok(int cond)
{
	checks++;
	if (!cond && !failed) failed = checks;
	return cond;
}

int total(Row r) { return r[0] + r[1] + r[2]; }
int width(Range r) { return r.hi - r.lo; }
UBYTE wrap(UBYTE v) { return v + 1; }
ActorPtr second(void) { return &cast[1]; }
int length(string s)
{
	int n = 0;
	while (*s++) n++;
	return n;
}

int main()
{
	UBYTE b = 255;
	BYTE s = -1;
	ActorPtr p = second();
	struct actor *q = p;
	Range r;
	Row local;
	string name = "typedef";
	CUBYTE k = 7;
	int i;

	ok(sizeof(UBYTE) == 1 && sizeof(UWORD) == 2 && sizeof(Actor) == 3 && sizeof(ActorPtr) == 2);
	ok(sizeof(Row) == 6 && sizeof table == 6 && sizeof local == 6 && sizeof(Range) == 4);
	ok(b == 255 && s == -1 && (UBYTE)s == 255 && (BYTE)b == -1);
	ok((UBYTE)wrap(b) == 0 && wrap(3) == 4);
	ok(big > 30000 && (UWORD)-1 > big);
	b++;
	ok(b == 0);
	p->x = 12;
	p->dx = -3;
	ok(cast[1].x == 12 && q->dx == -3 && q == &cast[1]);
	for (i = 0; i < 3; i++) {
		table[i] = i + 1;
		local[i] = 10 * i;
	}
	ok(total(table) == 6 && total(local) == 30);
	r.lo = 3;
	r.hi = 10;
	ok(width(r) == 7);
	ok(length(name) == 7 && k == 7);
	{
		/* A block's own typedef, and a local that hides a global typedef's name. */
		typedef int UBYTE;
		UBYTE wide = 300;
		int Range = 5;
		ok(wide == 300 && sizeof(UBYTE) == 2 && Range == 5);
	}
	{
		UBYTE narrow = 300;
		ok(narrow == 44 && sizeof(UBYTE) == 1);
	}
	return failed;
}
