/* compound assignment through pointers and subscripts with side effects */
int main(void)
{
    int a[5] = {1, 2, 3, 4, 5};
    int *p = a;
    int i = 0;
    *p++ += 10;
    if (a[0] != 11 || p != a + 1) return 1;
    a[i++] *= 3;
    if (a[0] != 33 || i != 1) return 2;
    *(p + 1) -= 1;
    if (a[2] != 2) return 3;
    p[2] <<= 2;
    if (a[3] != 16) return 4;
    a[4] %= 3;
    if (a[4] != 2) return 5;
    return 0;
}
