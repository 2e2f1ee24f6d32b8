/* ?: result types: long with int, pointers with null, chars */
int main(void)
{
    int c = 1;
    long l = c ? 70000L : 1;
    long m = c ? 1 : 70000L;
    char a = 'a', b = 'b';
    int *p = 0;
    int v = 3;
    int *q = c ? &v : p;
    if (l != 70000L || m != 1) return 1;
    if ((c ? a : b) != 'a') return 2;
    if (*q != 3) return 3;
    if (sizeof(c ? 1 : 2L) != sizeof(long)) return 4;
    return 0;
}
