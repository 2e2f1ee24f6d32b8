/* comma operator */
int side;
int bump(void) { return ++side; }

int main(void)
{
    int a, b, i, j;
    a = (1, 2, 3);
    if (a != 3) return 1;
    /* Both calls finish before side is read, so it is 2 and b is 20. */
    b = (bump(), bump(), side * 10);
    if (b != 20) return 2;
    /* The ends meet at 5. */
    for (i = 0, j = 10; i < j; i++, j--) ;
    if (i != 5 || j != 5) return 3;
    a = 1, b = 2;
    if (a != 1 || b != 2) return 4;
    return 0;
}
