/* Arrays of arrays: indexing, rows as arrays, sizeof of each level, pointers to rows. */
int m[3][4];
char level[18][20];
int cube[2][3][4];
typedef int row[4];
row rows[2];

/* r points to a whole row, so *r must be taken before the index; r[i] would step by rows instead. */
int sum_row(int (*r)[4])
{
	int s, i;
	s = 0;
	for (i = 0; i < 4; i++) s += (*r)[i];
	return s;
}

/* The column count in t's type is what locates a row: t[i][3] lies i * 4 + 3 ints in, so corner(m,
   2) reads int 11, which holds 23. */
int corner(int t[][4], int i) { return t[i][3]; }

int first(int *p) { return p[0]; }

int main()
{
	int i, j, k;
	int local[2][3];
	int (*p)[4];
	char *c;
	for (i = 0; i < 3; i++)
		for (j = 0; j < 4; j++) m[i][j] = i * 10 + j;
	if (m[2][3] != 23 || m[1][0] != 10) return 1;
	/* The sizes rest on a 2-byte int: 3 * 4 * 2 = 24 for m and 4 * 2 = 8 for a row. */
	if (sizeof(m) != 24 || sizeof(m[1]) != 8 || sizeof(m[1][2]) != 2) return 2;
	if (sizeof(level) != 360 || sizeof level[0] != 20) return 3;
	if (first(m[1]) != 10 || *m[2] != 20) return 4;
	p = m;
	if ((*p)[1] != 1) return 5;
	p = p + 1;
	if ((*p)[2] != 12 || p[1][0] != 20) return 6;
	p++;
	if (**p != 20) return 7;
	if (sum_row(m + 1) != 10 + 11 + 12 + 13) return 8;
	if (corner(m, 2) != 23) return 9;
	/* As char pointers the difference counts bytes, so one step of m shows as a row's 8 bytes. */
	if ((char *)(m + 1) - (char *)m != 8) return 10;
	for (i = 0; i < 2; i++)
		for (j = 0; j < 3; j++) local[i][j] = i - j;
	if (local[1][0] != 1 || local[0][2] != -2 || sizeof(local) != 12) return 11;
	for (i = 0; i < 18; i++)
		for (j = 0; j < 20; j++) level[i][j] = i + j;
	c = level[17];
	if (c[19] != 36 || level[3][4] != 7) return 12;
	for (i = 0; i < 2; i++)
		for (j = 0; j < 3; j++)
			for (k = 0; k < 4; k++) cube[i][j][k] = i * 100 + j * 10 + k;
	if (cube[1][2][3] != 123 || sizeof(cube[1]) != 24 || sizeof(cube[1][1]) != 8) return 13;
	rows[1][2] = 7;
	if (m[0][0] + rows[1][2] != 7 || sizeof(rows) != 16) return 14;
	if (&m[1] + 1 != &m[2]) return 15;
	return 0;
}
