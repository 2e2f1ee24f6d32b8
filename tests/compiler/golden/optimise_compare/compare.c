/* Tests x, u and c in turn; the first test that holds picks the result. */
int a, b;
unsigned u;
char c;

int compare(int x)
{
    if (x < b)
        return 1;
    if (x >= 100)
        return 2;
    if (u > 300)
        return 3;
    if (x == 5)
        return 4;
    if (x != a)
        return 5;
    if (c)
        return 6;
    if (x < 0 || x > 256)
        return 7;
    return x < a;
}
