/* Structures from lists: globals, arrays of them with the size from the list, const tables in
 * ROM, nested lists and lists that leave out their inner braces, unions by their first member,
 * local statics, and automatic ones from any expressions or copied from a constant list. */
struct point { int x, y; };
struct level { unsigned char w, h; char name[4]; struct point start; int *p; };
int n1 = 5;
struct point origin = {3, 4};
struct point pts[] = {{1, 2}, {3}, 5, 6};
const struct level levels[] = {
	{10, 20, "ab", {7, 8}, &n1},
	{30, 40, {'x', 'y'}, 9, 10},
	{50}
};
struct level one = {1, 2, "abc", {3, 4}};
union word { int w; unsigned char b[2]; } u = {0x1234};

int check(int k)
{
	static struct point sp = {11, 12};
	struct point lp = {k, 2 * 7};
	struct point la[] = {{1, 2}, {3, 4}, {5, 6}};
	struct point copy = origin;
	sp.x++;
	if (lp.x != k || lp.y != 14) return 1;
	if (la[2].y != 6 || la[0].x != 1 || sizeof la != 12) return 2;
	if (copy.x != 3 || copy.y != 4) return 3;
	la[1].x = 99;
	return sp.x;
}

struct box { struct point lo; int tag; struct point hi; };

struct point corner(int k)
{
	struct point c = {k, -k};
	return c;
}

/* Parts that are structures take a structure's value: a variable's or a call's. */
int parts(int k)
{
	struct point mid = {k, k + 1};
	struct box b = {mid, 7, corner(k)};
	struct box c = {{1, 2}, 3, 4, 5};
	struct box d = {b.hi, 8};
	if (b.lo.x != k || b.lo.y != k + 1 || b.tag != 7 || b.hi.x != k || b.hi.y != -k) return 1;
	if (c.lo.y != 2 || c.tag != 3 || c.hi.x != 4 || c.hi.y != 5) return 2;
	if (d.lo.x != k || d.lo.y != -k || d.tag != 8 || d.hi.x != 0 || d.hi.y != 0) return 3;
	return 0;
}

int main()
{
	if (origin.x != 3 || origin.y != 4) return 1;
	if (sizeof pts != 12 || pts[1].x != 3 || pts[1].y != 0 || pts[2].x != 5 || pts[2].y != 6) return 2;
	if (sizeof levels != 3 * 12) return 3;
	if (levels[0].w != 10 || levels[0].name[1] != 'b' || levels[0].name[2] != 0 || levels[0].start.y != 8) return 4;
	if (*levels[0].p != 5) return 5;
	if (levels[1].name[1] != 'y' || levels[1].start.x != 9 || levels[1].start.y != 10 || levels[1].p != 0) return 6;
	if (levels[2].w != 50 || levels[2].h != 0 || levels[2].start.y != 0) return 7;
	if (one.name[2] != 'c' || one.name[3] != 0 || one.start.y != 4) return 8;
	if (u.b[0] != 0x34 || u.w != 0x1234) return 9;
	if (check(3) != 12 || check(5) != 13) return 10;
	if (parts(4) != 0 || parts(-9) != 0) return 11;
	return 0;
}
