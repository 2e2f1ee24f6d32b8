/* Designated initialisers: ".member = value" and "[index] = value" in any order, a value after
   one going to the part after it, chains of them (".a.x", "[2].y"), a later one replacing an
   earlier, for globals, const tables, local statics and automatic locals. */

enum colour { RED, GREEN, BLUE, COLOURS };

struct pt { int x; int y; };
struct rect { struct pt lo; struct pt hi; };
struct box { char tag; struct pt a; int v[3]; long l; };
struct outer { struct pt a; int z; };
struct named { char name[6]; int n; };
union word { int i; char c[2]; long l; };
struct holder { int *first; struct pt *pair; };

struct pt swapped = { .y = 2, .x = 1 };
/* The 8 has no designator, so it follows [3] into index 4. That makes five elements, or 10 bytes
   with a 2-byte int. */
int after[] = { [3] = 7, 8 };
int mixed[6] = { 1, [4] = 5, 6 };
/* Naming .hi first leaves hi.y zero; the chain then steps back to lo.y and leaves lo.x zero. */
struct rect nested = { .hi = { .x = 3 }, .lo.y = 4 };
struct box boxes[3] = { [2].a.y = 5, [0] = { .tag = 'x', .l = 70000L }, [1].v = { [2] = 9 } };
/* The 5 carries on inside the structure the chain reached, so it lands in chained[1].y and not in
   another element. */
struct pt chained[2] = { [1].x = 1, 5 };
struct outer elided = { 1, 2, .z = 3 };
/* The 1 enters a without inner braces and .z leaves it early, so a.y stays zero. */
struct outer elided_short = { 1, .z = 3 };
struct pt replaced = { .x = 1, .y = 2, .x = 3 };
struct named label = { .n = 3, .name = "abc" };
union word as_long = { .l = 70000L };
union word as_bytes = { .c = { 1, 2 } };
/* Both members share storage and the later one wins: bytes 1 and 2 alone would read back as
   0x0201, not 0x0403. */
union word as_int = { .c = { 1, 2 }, .i = 0x0403 };
struct holder holds = { .pair = &swapped, .first = &after[3] };
const int squares[] = { [2] = 4, [1] = 1, [3] = 9 };
long longs[4] = { [2] = 100000L };
int by_colour[COLOURS] = { [BLUE] = 3, [RED] = 1 };
int grid[3][3] = { [1] = { [2] = 5 }, [2][0] = 7 };
/* The 3 moves on from v[1] to v[2]; .a then goes back to an earlier member without disturbing v. */
struct box spread = { .v[1] = 2, 3, .a = { 4 } };
/* Index 0 is named last, yet the highest index sets the size: two elements, 8 bytes. */
struct pt lines[] = {
	[1] = {
		.y = 6,
		.x = 5,
	},
	[0].y = 4,
};

/* Gives 0, or the number from 1 to 20 of the first check that fails. Parts that no initialiser
   names are compared with zero as well. */
int check_globals()
{
	if (swapped.x != 1 || swapped.y != 2) return 1;
	if (sizeof after != 10 || after[0] != 0 || after[2] != 0 || after[3] != 7 || after[4] != 8)
		return 2;
	if (mixed[0] != 1 || mixed[1] != 0 || mixed[3] != 0 || mixed[4] != 5 || mixed[5] != 6) return 3;
	if (nested.lo.x != 0 || nested.lo.y != 4 || nested.hi.x != 3 || nested.hi.y != 0) return 4;
	if (boxes[0].tag != 'x' || boxes[0].l != 70000L || boxes[0].a.y != 0) return 5;
	if (boxes[1].v[2] != 9 || boxes[1].v[0] != 0 || boxes[2].a.y != 5 || boxes[2].tag != 0)
		return 6;
	if (chained[1].x != 1 || chained[1].y != 5 || chained[0].x != 0) return 7;
	if (elided.a.x != 1 || elided.a.y != 2 || elided.z != 3) return 8;
	if (elided_short.a.x != 1 || elided_short.a.y != 0 || elided_short.z != 3) return 9;
	if (replaced.x != 3 || replaced.y != 2) return 10;
	if (label.n != 3 || label.name[0] != 'a' || label.name[2] != 'c' || label.name[3] != 0)
		return 11;
	if (as_long.l != 70000L || as_bytes.c[0] != 1 || as_bytes.c[1] != 2) return 12;
	if (as_int.i != 0x0403) return 13;
	if (holds.pair != &swapped || holds.first != &after[3] || *holds.first != 7) return 14;
	if (sizeof squares != 8 || squares[0] != 0 || squares[1] != 1 || squares[3] != 9) return 15;
	if (longs[2] != 100000L || longs[1] != 0 || longs[3] != 0) return 16;
	if (by_colour[RED] != 1 || by_colour[GREEN] != 0 || by_colour[BLUE] != 3) return 17;
	if (grid[1][2] != 5 || grid[2][0] != 7 || grid[1][0] != 0 || grid[0][0] != 0) return 18;
	if (spread.v[1] != 2 || spread.v[2] != 3 || spread.a.x != 4 || spread.l != 0) return 19;
	if (sizeof lines != 8 || lines[0].x != 0 || lines[0].y != 4 || lines[1].x != 5) return 20;
	return 0;
}

/* Failures here give 30 to 32. The write to once.x outlives the call, so a second call would
   return 30. */
int check_statics()
{
	static struct pt once = { .y = 20, .x = 10 };
	static int table[] = { [5] = 1 };
	static struct rect frame = { .hi.y = 8 };
	if (once.x != 10 || once.y != 20) return 30;
	if (table[5] != 1 || table[4] != 0) return 31;
	if (frame.hi.y != 8 || frame.lo.x != 0) return 32;
	once.x = 11;
	return 0;
}

/* Failures give 40 to 47. Most lists depend on n, so their values are worked out on each call, and
   the parts left out must still come out zero. */
int check_locals(int n)
{
	struct pt p = { .y = n, .x = n + 1 };
	int list[5] = { [3] = n, [1] = 2 };
	int dirty[4];
	struct box b[2] = { [1].v[2] = n, [0].a = { .y = n * 2 } };
	/* The highest index, not the last one written, fixes the length: [4] gives five elements
	   although [2] follows it. */
	int sized[] = { [4] = 1, [2] = 3 };
	struct pt rom[] = { [1] = { 1, 2 } };
	/* A whole structure serves as the value of .hi, so p has to be initialised before r. */
	struct rect r = { .hi = p, .lo = { .x = n } };
	struct outer o = { n, .z = n + 2 };
	/* The product has n in its high word and zero in its low word: 7 gives 458752. */
	long wide[3] = { [1] = 65536L * n };
	dirty[0] = 99;
	if (p.x != n + 1 || p.y != n) return 40;
	if (list[0] != 0 || list[1] != 2 || list[2] != 0 || list[3] != n || list[4] != 0) return 41;
	if (b[1].v[2] != n || b[1].v[1] != 0 || b[0].a.y != 2 * n || b[0].a.x != 0) return 42;
	if (sizeof sized != 10 || sized[4] != 1 || sized[2] != 3 || sized[0] != 0) return 43;
	if (sizeof rom != 8 || rom[0].x != 0 || rom[1].y != 2) return 44;
	if (r.hi.x != p.x || r.hi.y != p.y || r.lo.x != n || r.lo.y != 0) return 45;
	if (o.a.x != n || o.a.y != 0 || o.z != n + 2) return 46;
	if (wide[0] != 0 || wide[1] != 65536L * n || wide[2] != 0) return 47;
	return 0;
}

int main()
{
	int r;
	int round;
	r = check_globals();
	if (r != 0) return r;
	/* Twice: a local static keeps its value, an automatic local is made anew. */
	for (round = 0; round < 2; ++round) {
		r = check_locals(7 + round);
		if (r != 0) return r;
	}
	r = check_statics();
	if (r != 0) return r;
	return 0;
}
