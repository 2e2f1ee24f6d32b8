/* array dimensions from constant expressions */
#define W 3
/* An enumerator is an integer constant expression, so it can size an array just as the macro can. */
enum { H = 2 };
int main(void)
{
    int a[W * H];
    char b[sizeof(int) * 2];
    /* H + 1 is 3, giving three rows of three ints. */
    int c[W][H + 1];
    int i;
    for (i = 0; i < W * H; i++) a[i] = i;
    if (a[5] != 5) return 1;
    if (sizeof b != 2 * sizeof(int)) return 2;
    if (sizeof c != W * (H + 1) * sizeof(int)) return 3;
    c[2][2] = 4;
    if (c[2][2] != 4) return 4;
    return 0;
}
