/* Stores into one-byte variables: stores() leaves the results of its assignments and steps unused,
   while values() goes on to use them. */
unsigned char u;
signed char s;
char c;

int stores(unsigned char *p)
{
    u = 300;
    ++u;
    s += 3;
    *p = u;
    c = 300;
    for (u = 0; u < 10; ++u)
        s--, ++*p;
    return 0;
}

int values(unsigned char *p)
{
    /* The assignment's value is what the byte holds, 300 - 256 = 44, so this test is true. */
    if ((u = 300) == 44)
        return ++s;
    while (++*p)
        ;
    return (c = 300) + (u += 5) + (u = 7);
}
