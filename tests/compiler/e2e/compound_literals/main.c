/* Compound literals: "(type){ list }" is an object of the type, made anew each time it is
   reached in a function, written once with its values in a constant initialiser. As values,
   as arguments, behind pointers, with members and subscripts, nested, with designators. */

struct pt { int x; int y; };
struct holder { int *list; struct pt *pair; long wide; };
typedef struct pt point;
typedef int triple[3];

/* At file scope the unnamed array lasts for the whole program. It is not const, so check_globals
   may write to g_list[1]. */
int *g_list = (int[]){10, 20, 30};
const int *g_rom = (const int[]){4, 5, 6, 7};
struct pt *g_pair = &(struct pt){ .y = 9 };
int *g_scalar = &(int){42};
/* Both pointer members point at separate unnamed objects, whose addresses must be filled in as
   constants. */
struct holder g_holder = { (int[]){1, 2}, &(struct pt){3, 4}, 5 };

int sum(struct pt p) { return p.x + p.y; }
int sum_at(const struct pt *p) { return p->x * p->y; }
int total(const int *v, int n)
{
	int s = 0;
	while (n-- > 0) s += *v++;
	return s;
}
/* The designators stand in reverse order, so a and b must go by member name and not by position. */
struct pt make(int a, int b) { return (struct pt){ .y = b, .x = a }; }
long wide(long v) { return v; }

int check_globals()
{
	if (g_list[0] != 10 || g_list[2] != 30) return 1;
	if (g_rom[3] != 7 || g_rom[0] != 4) return 2;
	if (g_pair->x != 0 || g_pair->y != 9) return 3;
	if (*g_scalar != 42) return 4;
	if (g_holder.list[1] != 2 || g_holder.pair->y != 4 || g_holder.wide != 5) return 5;
	g_list[1] = 21;
	if (g_list[1] != 21) return 6;
	return 0;
}

/* Codes 10 to 26 are the same for both calls from main, so they do not tell whether n was 7 or 8. */
int check_locals(int n)
{
	struct pt p = (struct pt){1, 2};
	point z = (point){n, n + 1};
	int *q = (int[]){n, n + 1, n + 2};
	struct pt *pp = &(struct pt){7, 8};
	/* The designator [2] makes the array three long, and the skipped element 1 is zero. */
	struct pt *many = (struct pt[]){ {1, 2}, [2] = {5, 6} };
	int *t = (triple){ [2] = n };
	/* Initialised once; the second call checks that the array still holds 1 and 2. */
	static int *kept = (int[]){1, 2};
	struct holder h = (struct holder){ (int[]){n, 2 * n}, &(struct pt){3, n}, 70000L };
	int i;
	if (p.x != 1 || p.y != 2 || z.x != n || z.y != n + 1) return 10;
	p = (struct pt){ .y = n, .x = 3 };
	if (p.x != 3 || p.y != n) return 11;
	if (q[0] != n || q[2] != n + 2 || pp->x != 7 || pp->y != 8) return 12;
	if (many[0].y != 2 || many[1].x != 0 || many[2].x != 5 || many[2].y != 6) return 13;
	if (t[0] != 0 || t[1] != 0 || t[2] != n) return 14;
	if (kept[0] != 1 || kept[1] != 2) return 15;
	if (h.list[1] != 2 * n || h.pair->y != n || h.wide != 70000L) return 16;
	if (sum((struct pt){3, 4}) != 7) return 17;
	if (sum_at(&(struct pt){5, 6}) != 30) return 18;
	if (total((int[]){1, 2, 3, n}, 4) != 6 + n) return 19;
	if ((struct pt){1, n}.y != n || (int[]){5, 6, 7}[2] != 7) return 20;
	/* 65536L * n has a zero low word, so passing just 16 bits would lose it. */
	if ((int){n} != n || wide((long){65536L * n}) != 65536L * n) return 21;
	if (n + (int){5} * (int[]){1, 2}[1] != n + 10) return 22;
	p = make(n, 4);
	if (p.x != n || p.y != 4) return 23;
	p = n > 5 ? (struct pt){1, 2} : (struct pt){3, 4};
	if (p.x != 1) return 24;
	/* Each time it is reached the literal holds its values again. */
	for (i = 0; i < 3; ++i) {
		/* One value is given for three elements, so the other two must be zeroed on every pass.
		   The store to a[1] below would show up in the next pass otherwise. */
		int *a = (int[3]){ i };
		if (a[0] != i || a[1] != 0 || a[2] != 0) return 25;
		a[1] = 5;
	}
	(struct pt){1, 2}.x = 3;
	/* Three ints of two bytes make 6, and a struct of two ints makes 4. */
	if (sizeof (int[]){1, 2, 3} != 6 || sizeof (struct pt){0} != 4) return 26;
	return 0;
}

int main()
{
	int r;
	r = check_globals();
	if (r != 0) return r;
	r = check_locals(7);
	if (r != 0) return r;
	r = check_locals(8);
	if (r != 0) return r;
	return 0;
}
