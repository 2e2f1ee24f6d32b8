/* pointers to arrays and arrays of pointers */
int main(void)
{
    int a[2][3] = {{1, 2, 3}, {4, 5, 6}};
    int (*p)[3] = a;
    int *q[2];
    int x = 7, y = 8;
    q[0] = &x; q[1] = &y;
    if (p[1][2] != 6) return 1;
    if ((*p)[1] != 2) return 2;
    p++;
    if (**p != 4) return 3;
    if (*q[1] != 8) return 4;
    if (sizeof(*p) != 3 * sizeof(int)) return 5;
    return 0;
}
