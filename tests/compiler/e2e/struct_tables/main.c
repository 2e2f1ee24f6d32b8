/* Structures with the other declarators: a table of states whose members are function pointers,
 * called through a member and through "*"; a two-dimensional array of structures; a pointer to
 * a function that returns a structure. */
struct point { int x, y; };
struct point make(int x, int y) { struct point p; p.x = x; p.y = y; return p; }
int twice(int v) { return 2 * v; }
int thrice(int v) { return 3 * v; }
struct state { int (*run)(int); int next; char name[3]; };
struct state states[2] = {{twice, 1, "a"}, {thrice, 0, "b"}};
struct point grid[2][3];
struct point (*maker)(int, int) = make;
typedef struct state State;
int main()
{
	State *s = &states[0];
	int i, j;
	struct point q;
	if (s->run(5) != 10) return 1;
	if (states[s->next].run(5) != 15) return 2;
	if ((*states[1].run)(2) != 6) return 3;
	for (i = 0; i < 2; i++) for (j = 0; j < 3; j++) { grid[i][j].x = i; grid[i][j].y = j; }
	if (grid[1][2].x != 1 || grid[1][2].y != 2 || sizeof grid != 24 || sizeof grid[1] != 12) return 4;
	q = maker(3, 4);
	if (q.x != 3 || q.y != 4) return 5;
	if (maker(7, 8).y != 8) return 6;
	states[1].run = twice;
	if (states[1].run(4) != 8) return 7;
	return 0;
}
