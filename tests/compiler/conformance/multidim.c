/* multi-dimensional arrays */
int grid[3][4];
int init[2][3] = {{1, 2, 3}, {4, 5, 6}};
/* A flat list fills row by row: 1 and 2 in the first row, 3 in flat[1][0], and zero in the last
   cell. */
int flat[2][2] = {1, 2, 3};
char names[3][6] = {"one", "two", "three"};

/* The column count is part of the type because m[i][i] lies i * 4 + i ints from the start; n may
   not exceed the rows or the 4 columns. */
int trace(int m[][4], int n)
{
    int i, s = 0;
    for (i = 0; i < n; i++) s += m[i][i];
    return s;
}

int main(void)
{
    int i, j;
    int cube[2][2][2];
    for (i = 0; i < 3; i++)
        for (j = 0; j < 4; j++) grid[i][j] = i * 10 + j;
    if (grid[2][3] != 23) return 1;
    if (trace(grid, 3) != 0 + 11 + 22) return 2;
    if (init[1][2] != 6 || init[0][1] != 2) return 3;
    if (flat[1][0] != 3 || flat[1][1] != 0) return 4;
    if (names[2][4] != 'e' || names[0][3] != 0) return 5;
    if (sizeof grid != 12 * sizeof(int)) return 6;
    if (sizeof grid[0] != 4 * sizeof(int)) return 7;
    cube[1][0][1] = 9;
    /* Each dereference peels off one dimension: cube[1], then cube[1][0], then element 1 of that. */
    if (*(*(*(cube + 1)) + 1) != 9) return 8;
    if (&grid[1][0] != grid[1]) return 9;
    return 0;
}
