/* sizeof does not evaluate its operand */
int n;
int f(void) { n++; return 1; }
int main(void)
{
    int a[3];
    int k = sizeof(f());
    /* Parses as sizeof (n++), so the increment is part of the unevaluated operand and n stays 0. */
    int m = sizeof n++;
    if (n != 0) return 1;
    if (k != sizeof(int) || m != sizeof(int)) return 2;
    if (sizeof(a[0] + 1L) != sizeof(long)) return 3;
    if (sizeof &a[0] != sizeof(int *)) return 4;
    return 0;
}
