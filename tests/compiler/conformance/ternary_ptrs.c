/* ?: with pointers and null */
int main(void)
{
    int a = 1, b = 2;
    int *p = a > b ? &a : &b;
    int *n = 0;
    /* n is null and counts as false, so q takes &a. */
    int *q = n ? n : &a;
    if (*p != 2) return 1;
    if (q != &a) return 2;
    *(a < b ? &a : &b) = 9;
    if (a != 9) return 3;
    return 0;
}
