/* Small functions called by total(), once, in a loop and with a constant argument; fact() calls
   itself. */
struct point {
    int x, y;
};
struct point points[4];

int get_x(struct point *p)
{
    return p->x;
}

int one(void)
{
    return 1;
}

int fact(int n)
{
    return n <= 1 ? 1 : n * fact(n - 1);
}

int total()
{
    int i, sum;
    sum = one();
    for (i = 0; i < 4; i++)
        sum += get_x(&points[i]);
    /* fact(3) is 3 * 2 * 1 = 6. */
    return sum + get_x(points) + fact(3);
}
