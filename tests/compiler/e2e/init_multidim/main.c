/* Arrays of arrays from nested lists: globals, const tables in ROM, sizes from the list,
   lists without their inner braces, char rows from strings, local statics and automatics. */
int m[3][4] = { { 1, 2, 3, 4 }, { 5, 6 }, { 9, 10, 11, 12 } };
const unsigned char level[3][5] = {
	{ 1, 1, 1, 1, 1 },
	{ 1, 0, 0, 0, 1 },
	{ 1, 1, 1, 1, 1 },
};
/* Without inner braces the values run on from row to row: 1, 2, 3 fill the first, then 4 and 5
   leave one zero in the second. */
int flat[2][3] = { 1, 2, 3, 4, 5 };
/* Three inner lists give three rows, 12 bytes, even though the middle one is short. */
int open[][2] = { { 7, 8 }, { 9 }, { 10, 11 } };
char names[3][6] = { "red", "green", "blue" };
int cube[2][2][2] = { { { 1, 2 }, { 3, 4 } }, { { 5, 6 }, { 7, 8 } } };
/* These point at 6, 1 and 12 in m in the order 1, 6, 12, with a null pointer last. */
int *where[2][2] = { { &m[0][0], &m[1][1] }, { &m[2][3], 0 } };

/* No padding is expected: 1 byte for id and 6 for map make 7. The second room's map has no inner
   braces, so 7, 8, 9 fill its first row and 10 starts the next. */
struct room {
	char id;
	char map[2][3];
} rooms[2] = { { 'a', { { 1, 2, 3 }, { 4, 5, 6 } } }, { 'b', { 7, 8, 9, 10 } } };

/* Adds up the ones: two full rows of five and two ends of the middle row make 12. */
int walls(void)
{
	int i, j, n;
	n = 0;
	for (i = 0; i < 3; i++)
		for (j = 0; j < 5; j++) n += level[i][j];
	return n;
}

int main()
{
	static int s[2][2] = { { 40, 41 }, { 42 } };
	int a[2][3] = { { 1, 2, 3 }, { 4 } };
	int b[][2] = { { 5, 6 }, { 7, 8 } };
	int v = 30;
	/* v is only known at run time, so these are computed on entry: 30, 31, 60 and a zero. */
	int e[2][2] = { { v, v + 1 }, { v * 2 } };
	struct room here = { 'c', { { v, 1 }, { 2 } } };
	int i;
	if (m[0][3] != 4 || m[1][1] != 6 || m[1][2] != 0 || m[2][0] != 9) return 1;
	if (walls() != 12 || sizeof(level) != 15) return 2;
	if (flat[1][0] != 4 || flat[1][1] != 5 || flat[1][2] != 0) return 3;
	if (sizeof(open) != 12 || open[1][0] != 9 || open[1][1] != 0 || open[2][1] != 11) return 4;
	if (names[1][4] != 'n' || names[2][0] != 'b' || names[0][3] != 0) return 5;
	if (cube[1][0][1] != 6 || cube[0][1][1] != 4) return 6;
	if (*where[0][1] != 6 || *where[1][0] != 12 || where[1][1] != 0) return 7;
	if (s[0][1] != 41 || s[1][0] != 42 || s[1][1] != 0) return 8;
	if (a[0][2] != 3 || a[1][0] != 4 || a[1][2] != 0) return 9;
	if (sizeof(b) != 8 || b[1][0] != 7) return 10;
	if (e[0][1] != 31 || e[1][0] != 60 || e[1][1] != 0) return 12;
	if (rooms[0].map[1][2] != 6 || rooms[1].map[1][0] != 10 || rooms[1].map[1][2] != 0) return 13;
	if (sizeof rooms[0].map[1] != 3 || sizeof(struct room) != 7) return 14;
	if (here.map[0][0] != 30 || here.map[1][0] != 2 || here.map[0][2] != 0 || here.id != 'c') return 15;
	/* Comes after the check that a[1][2] is zero, since it overwrites that row. */
	for (i = 0; i < 3; i++) a[1][i] = i;
	if (a[1][2] != 2) return 11;
	return 0;
}
