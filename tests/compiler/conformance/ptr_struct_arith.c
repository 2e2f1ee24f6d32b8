/* pointers into arrays of structures, member addresses */
struct e { int k; char tag; long v; };
struct e tab[4];
int main(void)
{
    struct e *p = tab, *end = tab + 4;
    int *kp;
    int n = 0;
    /* n rises before v is computed, so element 2 gets k = 2 and v = 300000. */
    for (; p < end; p++) { p->k = n++; p->v = n * 100000L; }
    p = &tab[2];
    if (p->k != 2 || p->v != 300000L) return 1;
    if (p - tab != 2) return 2;
    kp = &p->k;
    if (*kp != 2) return 3;
    /* Array stride equals sizeof the structure, with any padding included. */
    if ((char *)&tab[1] - (char *)&tab[0] != sizeof(struct e)) return 4;
    if (&(p + 1)->k != &tab[3].k) return 5;
    return 0;
}
