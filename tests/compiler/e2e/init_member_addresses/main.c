/* The address of a member or an element as a constant: "&s.a", "&g[2].f", "&m[i][j].f" with
   constant indices, "&arr[3]", "arr + 3", through "->" of an array and in parentheses, for
   globals, local statics and const tables in ROM. */

enum { ONE = 1, TWO = 2 };

struct pt { int x; int y; };
struct box { char tag; struct pt a; int v[3]; long l; };

struct pt s = {1, 2};
struct box g[3];
struct box m[2][3];
int arr[5] = {10, 20, 30, 40, 50};

int *p_member = &s.y;
/* Members are packed, so a box takes 1 + 4 + 6 + 4 = 15 bytes and this address is g + 2 * 15 + 3,
   or 33 bytes in. */
int *p_nested = &g[2].a.y;
/* Row 1, column 2 is the sixth box: 5 * 15 bytes, then 5 to reach v and 2 for its second element,
   82 in all. */
int *p_grid = &m[ONE][TWO].v[1];
int *p_element = &arr[3];
int *p_sum = arr + 3;
int *p_moved = &arr[1] + 2;
int *p_member_moved = &g[1].v[0] + 2;
struct pt *p_struct = &g[1].a;
/* Points to the whole array and not to its first int, so adding 1 moves it by 6 bytes. */
int (*p_row)[3] = &g[0].v;
char *p_tag = &g->tag;
int *p_arrow = &g->a.x;
long *p_long = &(m[1][0].l);
/* The cast comes before the sum, so the 1 counts bytes: y starts at byte 2 of s, which gives byte
   3. */
char *p_bytes = (char *)&s.y + 1;
int *p_computed = &m[2 - 1][ONE + 1 - 1].a.x;
struct box (*p_box_row)[3] = &m[1];

int *const table[] = {&s.x, &s.y, &g[1].v[2], arr + 4};
struct holder { int *first; struct pt *pair; int n; };
struct holder holders[2] = {{&arr[0], &s, 1}, {&g[2].v[1], &g[0].a, 2}};

/* Gives 40 or 41 on failure. The store through q stays in the static array, so a second call would
   return 40. */
int from_statics()
{
	static struct pt local[2] = {{3, 4}, {5, 6}};
	static int *q = &local[1].y;
	static int *r = &local->x;
	if (*q != 6 || *r != 3) return 40;
	*q = 7;
	if (local[1].y != 7) return 41;
	return 0;
}

int main()
{
	int r;
	if (p_member != &s.y || *p_member != 2) return 1;
	/* g and m start as zeros, so a distinct value is stored by name before it is read back through
	   the pointer. */
	g[2].a.y = 5;
	if (p_nested != &g[2].a.y || *p_nested != 5) return 2;
	m[1][2].v[1] = 9;
	if (p_grid != &m[1][2].v[1] || *p_grid != 9) return 3;
	if (*p_element != 40 || p_sum != p_element || *p_moved != 40) return 4;
	g[1].v[2] = 11;
	if (p_member_moved != &g[1].v[2] || *p_member_moved != 11) return 5;
	if (p_struct != &g[1].a) return 6;
	if ((int *)p_row != g[0].v || p_row + 1 != &g[0].v + 1) return 7;
	if (p_tag != &g[0].tag || p_arrow != &g[0].a.x) return 8;
	m[1][0].l = 100000L;
	if (p_long != &m[1][0].l || *p_long != 100000L) return 9;
	if (p_bytes != (char *)&s + 3) return 10;
	if (p_computed != &m[1][1].a.x) return 11;
	if (p_box_row != &m[1] || (*p_box_row)[2].v != m[1][2].v) return 12;
	if (*table[0] != 1 || *table[1] != 2 || *table[2] != 11 || *table[3] != 50) return 13;
	if (holders[0].first != arr || holders[0].pair != &s || holders[0].n != 1) return 14;
	if (holders[1].first != &g[2].v[1] || holders[1].pair != &g[0].a) return 15;
	*holders[1].first = 21;
	if (g[2].v[1] != 21) return 16;
	r = from_statics();
	if (r != 0) return r;
	return 0;
}
