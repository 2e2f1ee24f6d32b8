/* Structures and unions: members at the sums of the sizes before them, nesting, arrays of
 * them and in them, pointers to them, ".", "->", sizeof, whole copies, arguments and values. */
int checks, failed;

int ok(int cond)
{
	checks++;
	if (!cond && !failed) failed = checks;
	return cond;
}

struct point {
	int x, y;
};

struct actor {
	unsigned char x, y, tile;
	signed char dx;
	struct point home;
	char name[5];
	struct actor *next;
} actors[4], hero;

union word {
	int w;
	unsigned char b[2];
	struct {
		unsigned char lo, hi;
	} half;
};

struct node {
	int value;
	struct node *left, *right;
};

int sum(struct point p) { return p.x + p.y; }

/* Arguments around a structure keep their places. */
int mixed(int a, struct actor s, char c, struct point p) { return a * 1000 + s.tile * 100 + c * 10 + p.y + s.name[4]; }

struct point make(int x, int y)
{
	struct point p;
	p.x = x;
	p.y = y;
	return p;
}

/* A structure returned through a recursion: each value is taken before the next call. */
struct point fib(int n)
{
	struct point r, s;
	if (n < 2) return make(n, 1);
	r = fib(n - 1);
	s = fib(n - 2);
	r.x = r.x + s.x;
	return r;
}

void move(struct actor *a, int steps)
{
	while (steps-- > 0) {
		a->x += a->dx;
		a->home.y++;
	}
}

int depth(struct node *n)
{
	int l, r;
	if (n == 0) return 0;
	l = depth(n->left);
	r = depth(n->right);
	return 1 + (l > r ? l : r);
}

int main()
{
	struct actor *p;
	struct actor copy;
	struct point pts[3], q;
	union word u;
	struct node n[4];
	int i, *ip;
	char *cp;

	ok(sizeof(struct point) == 4);
	ok(sizeof(struct actor) == 4 + 4 + 5 + 2);
	ok(sizeof actors == 60 && sizeof hero == 15 && sizeof copy == 15);
	ok(sizeof(union word) == 2 && sizeof u.half == 2 && sizeof hero.name == 5);
	ok(sizeof(struct actor *) == 2 && sizeof pts == 12);

	for (i = 0; i < 4; i++) {
		actors[i].x = i * 10;
		actors[i].dx = -i;
		actors[i].tile = i + 1;
		actors[i].home.x = i;
		actors[i].home.y = 100 + i;
		actors[i].next = &actors[(i + 1) & 3];
	}
	p = &actors[1];
	ok(p->x == 10 && p->dx == -1 && p->home.y == 101);
	ok(p->next->x == 20 && p->next->next->home.y == 103);
	ok(actors[3].next == &actors[0] && actors[3].next->next->tile == 2);
	ok((*p).tile == 2 && (*p->next).tile == 3);

	/* Member addresses: the offsets are the sums of the sizes before them. */
	cp = (char *)&actors[2];
	ok(&actors[2].home.y == (int *)(cp + 6));
	ok(cp + 8 == &actors[2].name[0] && (char *)&actors[2].next == cp + 13);
	ip = &actors[3].home.x;
	*ip = 55;
	ok(actors[3].home.x == 55);

	move(p, 3);
	ok(actors[1].x == 7 && actors[1].home.y == 104);

	/* A whole copy is a copy: changing it leaves the original alone. */
	p->name[0] = 'a';
	p->name[4] = 'z';
	copy = *p;
	ok(copy.x == 7 && copy.name[4] == 'z' && copy.home.y == 104 && copy.next == &actors[2]);
	copy.x = 99;
	copy.home.x = -5;
	ok(actors[1].x == 7 && actors[1].home.x == 1);
	hero = copy;
	ok(hero.x == 99 && hero.home.x == -5);
	actors[0] = actors[2] = hero;
	ok(actors[0].x == 99 && actors[2].name[4] == 'z' && actors[2].next == &actors[2]);

	/* By value in and out. */
	q = make(5, 6);
	ok(q.x == 5 && q.y == 6 && sum(q) == 11);
	ok(make(7, 8).y == 8 && sum(make(1, 2)) == 3);
	hero.tile = 4;
	ok(mixed(3, hero, 2, q) == 3000 + 400 + 20 + 6 + 'z');
	q = fib(10);
	ok(q.x == 55 && q.y == 1);
	q = checks > 0 ? make(3, 4) : q;
	ok(q.x == 3 && q.y == 4);
	q = checks < 0 ? pts[1] : fib(5);
	ok(q.x == 5 && (checks ? q : pts[0]).y == 1);
	pts[0] = make(1, 2);
	pts[2] = pts[0];
	pts[2].y = 9;
	ok(pts[0].y == 2 && pts[2].x == 1 && pts[2].y == 9);

	/* A union's members share their bytes. */
	u.w = 0x1234;
	ok(u.b[0] == 0x34 && u.b[1] == 0x12 && u.half.lo == 0x34 && u.half.hi == 0x12);
	u.half.hi = 0xAB;
	ok(u.w == (int)0xAB34);

	/* A tree of nodes linked by pointers. */
	for (i = 0; i < 4; i++) {
		n[i].value = i;
		n[i].left = n[i].right = 0;
	}
	n[0].left = &n[1];
	n[0].right = &n[2];
	n[2].left = &n[3];
	ok(depth(&n[0]) == 3 && depth(&n[1]) == 1);

	/* Pointer steps by whole structures. */
	p = actors;
	p++;
	ok(p == &actors[1]);
	p += 2;
	ok(p == &actors[3] && p - actors == 3);
	--p;
	ok(p - 1 == &actors[1] && (p - 2)->tile == 2);
	return failed;
}
