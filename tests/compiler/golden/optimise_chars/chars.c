/* Copies, compares and updates plain and unsigned chars through pointers and globals. */
char g, h;
unsigned char u, v;

int copy(char *to, char *from)
{
    /* The zero is stored before the test ends the loop, so the copy is terminated. */
    while ((*to = *from) != 0) {
        to++;
        from++;
    }
    return 0;
}

int compare(char *a, char *b)
{
    while (*a == *b) {
        /* Equal zeros end both strings; without this test the loop would run past them. */
        if (*a == 0)
            return 0;
        a++;
        b++;
    }
    return *a - *b;
}

int same(unsigned char *a, unsigned char *b)
{
    if (*a != *b)
        return 0;
    return 1;
}

int mixed(char *a, unsigned char *b)
{
    if (*a == *b)
        return 1;
    return 0;
}

void put(char *p, char c)
{
    *p = c;
}

int globals()
{
    if (g == h)
        return 1;
    if (u != v)
        return 2;
    return 0;
}

char sum, step;
unsigned char mask;

void bytes(char *p)
{
    sum = sum + step;
    mask = mask & 15;
    *p = *p + 1;
    sum++;
}
