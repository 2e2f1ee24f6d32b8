/* Structures with initial values: members in order, the rest zero, nested lists, strings in
   members, and a member that takes a whole structure's value in an automatic one. */
struct point { int x; int y; };
struct sprite {
	char name[6];
	unsigned char tile;
	struct point at;
	char *label;
	int *counter;
};
union word { int value; char bytes[2]; };

int hits = 7;
struct point origin = {3, -4};
struct point partial = {9};
struct sprite hero = {"hero", 200, {10, 20}, "H", &hits};
/* The x values add up to 2 * 159 and the y values to 2 * 143; four points of 4 bytes make the 16
   checked in main. */
const struct point corners[] = {{0, 0}, {159, 0}, {0, 143}, {159, 143}};
/* The third element has no list at all and must be zero throughout, as must the members the first
   two leave out. */
struct sprite crowd[3] = {{"a", 1}, {"bb", 2, {5, 6}}};
/* A union's list sets its first member, here value. */
union word number = {0x1234};

/* Steps p over n points; the test before the loop body makes a count of zero or less return 0. */
int sum_points(struct point *p, int n)
{
	int total = 0;
	while (n-- > 0) {
		total += p->x + p->y;
		p++;
	}
	return total;
}

int keeps()
{
	/* Initialised once, so the second call returns 3 + 1 = 4. */
	static struct point kept = {1, 1};
	kept.x++;
	return kept.x + kept.y;
}

int main()
{
	/* The comparison is an ordinary run-time value and gives 1 for x. */
	struct point here = {origin.y == -4, 2};
	struct point local = {5, 6};
	struct point pair[2] = {{1, 2}, {3}};
	struct point copy = origin;
	struct point trio[] = {{1, 1}, {2, 2}, {3, 3}};
	/* origin without braces fills the whole of at, so "m" goes to label and not to at.y; counter
	   is left null. */
	struct sprite mine = {"ab", 3, origin, "m"};
	if (origin.x != 3 || origin.y != -4) return 1;
	if (partial.x != 9 || partial.y != 0) return 2;
	if (hero.name[0] != 'h' || hero.name[4] != 0 || hero.tile != 200) return 3;
	if (hero.at.x != 10 || hero.at.y != 20 || hero.label[0] != 'H' || *hero.counter != 7) return 4;
	if (sizeof corners != 16 || sum_points(corners, 4) != 2 * 159 + 2 * 143) return 5;
	if (crowd[0].name[0] != 'a' || crowd[0].tile != 1 || crowd[0].at.x != 0) return 6;
	if (crowd[1].name[1] != 'b' || crowd[1].at.y != 6 || crowd[1].label != 0) return 7;
	if (crowd[2].tile != 0 || crowd[2].name[0] != 0) return 8;
	if (number.value != 0x1234) return 9;
	if (local.x != 5 || local.y != 6 || here.x != 1 || here.y != 2) return 10;
	if (pair[0].y != 2 || pair[1].x != 3 || pair[1].y != 0) return 11;
	if (copy.x != 3 || copy.y != -4) return 12;
	if (sizeof trio != 12 || trio[2].y != 3 || trio[0].x != 1) return 15;
	if (mine.name[1] != 'b' || mine.name[2] != 0 || mine.name[5] != 0 || mine.tile != 3) return 16;
	if (mine.at.y != -4 || mine.label[0] != 'm' || mine.counter != 0) return 17;
	keeps();
	if (keeps() != 4) return 13;
	/* Initialised globals that are not const must stay writable. */
	hero.at.x = 99;
	if (hero.at.x != 99) return 14;
	return 0;
}
