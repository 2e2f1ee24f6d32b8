/* const tables read through pointers and indexes computed at run time */
const int squares[10] = {0, 1, 4, 9, 16, 25, 36, 49, 64, 81};
const char hex[] = "0123456789ABCDEF";
int lookup(const int *t, int i) { return t[i]; }
int main(void)
{
    int i, s = 0;
    char out[5];
    unsigned v = 0xBEEF;
    for (i = 0; i < 10; i++) s += lookup(squares, i);
    if (s != 285) return 1;
    for (i = 3; i >= 0; i--) { out[i] = hex[v & 15]; v >>= 4; }
    out[4] = 0;
    if (out[0] != 'B' || out[3] != 'F') return 2;
    return 0;
}
