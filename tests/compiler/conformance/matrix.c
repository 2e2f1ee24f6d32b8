/* matrix multiply with 2-D arrays passed to functions */
void mul(int a[2][2], int b[2][2], int c[2][2])
{
    int i, j, k;
    for (i = 0; i < 2; i++)
        for (j = 0; j < 2; j++) {
            /* The caller's c is uninitialised, so each cell is cleared before summing; c must not
               overlap a or b, which are still being read. */
            c[i][j] = 0;
            for (k = 0; k < 2; k++) c[i][j] += a[i][k] * b[k][j];
        }
}
int main(void)
{
    int a[2][2] = {{1, 2}, {3, 4}};
    int b[2][2] = {{5, 6}, {7, 8}};
    int c[2][2];
    int (*row)[2] = a;
    mul(a, b, c);
    if (c[0][0] != 19 || c[0][1] != 22 || c[1][0] != 43 || c[1][1] != 50) return 1;
    /* row advances by a whole row of two ints, so (*row)[1] is a[1][1]. */
    row++;
    if ((*row)[1] != 4) return 2;
    return 0;
}
