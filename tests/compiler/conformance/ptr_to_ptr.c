/* pointers to pointers, arrays of pointers */
char *words[] = {"alpha", "beta", "gamma"};
/* Taking the pointer's address lets this redirect the caller's p, which afterwards points at y. */
void set(int **pp, int *v) { *pp = v; }
int main(void)
{
    int x = 1, y = 2;
    int *p = &x;
    int **pp = &p;
    char **w = words;
    **pp = 5;
    if (x != 5) return 1;
    set(&p, &y);
    if (*p != 2) return 2;
    if (w[1][0] != 'b' || *w[2] != 'g') return 3;
    w++;
    if (**w != 'b') return 4;
    /* words + 2 selects "gamma", and the second step picks its 'a'; moving w does not affect
       words. */
    if (*(*(words + 2) + 1) != 'a') return 5;
    if (sizeof words / sizeof words[0] != 3) return 6;
    return 0;
}
