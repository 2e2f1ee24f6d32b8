/* volatile and register storage */
volatile int v;
int main(void)
{
    register int r = 3;
    volatile unsigned char c = 5;
    int i;
    /* v is global and starts at 0, so three additions of 3 give 9. */
    for (i = 0; i < 3; i++) v += r;
    if (v != 9) return 1;
    if (c != 5) return 2;
    return 0;
}
