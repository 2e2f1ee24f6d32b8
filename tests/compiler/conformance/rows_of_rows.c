/* Arrays of arrays: three dimensions, rows passed to functions, pointers to rows and their
 * differences, sizes of the parts. */
int cube[2][3][4];
char names[3][6] = {"one", "two", "three"};

/* As a parameter, r is a plain pointer to int, so the 4 in the brackets checks nothing; the caller
   must pass at least four ints. */
int row_sum(int r[4])
{
    int s = 0, k;
    for (k = 0; k < 4; k++) s += r[k];
    return s;
}

int plane_sum(int (*p)[4], int rows)
{
    int s = 0, i;
    for (i = 0; i < rows; i++) s += row_sum(p[i]);
    return s;
}

int main(void)
{
    int i, j, k, n = 0;
    int (*rp)[4];
    int (*pp)[3][4];
    int *flat;
    /* Counting up in storage order gives cube[i][j][k] the value 12*i + 4*j + k, which the checks
       below rely on: cube[1][2][3] is 12 + 8 + 3 = 23. */
    for (i = 0; i < 2; i++)
        for (j = 0; j < 3; j++)
            for (k = 0; k < 4; k++) cube[i][j][k] = n++;
    if (sizeof cube != 48 || sizeof cube[0] != 24 || sizeof cube[0][0] != 8) return 1;
    if (cube[1][2][3] != 23 || cube[1][0][0] != 12) return 2;
    flat = &cube[0][0][0];
    if (flat[17] != 17) return 3;
    rp = cube[1];
    if (rp[1][2] != 18 || (*(rp + 2))[0] != 20) return 4;
    /* Both operands point to rows, so the difference counts rows of four ints, not ints. */
    if (&cube[1][2] - &cube[1][0] != 2) return 5;
    pp = cube;
    pp++;
    /* The increment moved pp by a whole 24-byte plane, to cube[1], whose second int is 13. */
    if ((*pp)[0][1] != 13 || pp - cube != 1) return 6;
    if (row_sum(cube[0][1]) != 4 + 5 + 6 + 7) return 7;
    /* The plane holds 12 to 23: twelve times 12, plus 0 + 1 + ... + 11 = 66. */
    if (plane_sum(cube[1], 3) != 12 * 12 + 66) return 8;
    if (names[2][4] != 'e' || names[1][3] != 0 || sizeof names[0] != 6) return 9;
    if (*names[1] != 't' || *(names[0] + 1) != 'n') return 10;
    if ((char *)&names[2] - (char *)names != 12) return 11;
    {
        int local[2][2] = {{1, 2}, {3}};
        int (*lp)[2] = local + 1;
        if (local[1][1] != 0 || lp[0][0] != 3 || lp[-1][1] != 2) return 12;
    }
    return 0;
}
