/* void pointers: conversions both ways, generic functions */
void copy(void *d, const void *s, int n)
{
    char *dp = d;
    const char *sp = s;
    while (n--) *dp++ = *sp++;
}

int main(void)
{
    int a[3] = {1, 2, 3}, b[3];
    void *v = a;
    int *ip;
    /* copy counts bytes, so it gets the size of the whole array, not 3. */
    copy(b, a, sizeof a);
    if (b[2] != 3) return 1;
    ip = v;
    if (ip[1] != 2) return 2;
    v = &b[1];
    /* A void pointer has to be cast before it can be dereferenced. */
    if (*(int *)v != 2) return 3;
    if (v == 0) return 4;
    return 0;
}
