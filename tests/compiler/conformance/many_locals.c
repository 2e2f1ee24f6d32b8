/* many locals of mixed types live across calls and loops */
int touch(int x) { return x + 1; }
int main(void)
{
    char c1 = 1, c2 = 2;
    int i1 = 10, i2 = 20, i3 = 30;
    long l1 = 100000L, l2 = -5L;
    unsigned u1 = 60000u;
    int arr[5] = {1, 2, 3, 4, 5};
    int k, s = 0;
    for (k = 0; k < 5; k++) {
        /* touch(c1) is 2, so each pass adds 2 * arr[k] + 2; five passes give 30 + 10 = 40. */
        s += arr[k] * touch(c1) + c2;
        i1 = touch(i1);
        /* Five steps of -5 bring 100000 down to 99975. */
        l1 += l2;
    }
    if (s != 15 * 2 + 10) return 1;
    if (i1 != 15 || i2 != 20 || i3 != 30) return 2;
    if (l1 != 99975L) return 3;
    /* Nothing assigns these after initialisation, so they must come through the calls unchanged. */
    if (u1 != 60000u || c1 != 1 || c2 != 2) return 4;
    return 0;
}
