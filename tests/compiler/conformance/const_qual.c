/* const objects and pointers to const */
const int k = 10;
const char msg[] = "const";
static const int table[3] = {1, 4, 9};

/* s moves on even when the test fails, but n does not, so the ending zero is not counted. */
int len(const char *s) { int n = 0; while (*s++) n++; return n; }

int main(void)
{
    const int local = 5;
    const int *p = &local;
    int x = 3;
    /* The const covers q, not x. */
    int *const q = &x;
    *q = 4;
    if (k != 10) return 1;
    if (len(msg) != 5) return 2;
    if (table[2] != 9) return 3;
    if (*p != 5) return 4;
    if (x != 4) return 5;
    return 0;
}
