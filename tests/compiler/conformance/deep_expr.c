/* deeply nested expressions with calls in every operand */
int id(int x) { return x; }
long lid(long x) { return x; }
int main(void)
{
    int a = 3, b = 4, c = 5;
    /* Works out as 14 + 4 minus 12 ^ 5, which is 18 - 9. */
    int r = ((a + b) * (c - a) + (b * c - a) / (a + 1)) - ((id(a) << 2) ^ (id(b) | id(c)));
    /* lid(b) - c is -1, so subtracting the product adds 100000 to 140006; both need more than 16
       bits. */
    long l = (lid(70000L) + a) * 2 - (lid(b) - c) * lid(100000L);
    if (r != ((7 * 2 + 17 / 4) - ((3 << 2) ^ (4 | 5)))) return 1;
    if (l != 140006L + 100000L) return 2;
    if ((a > b ? id(a) : id(b)) + (c < 0 ? 1 : id(c) * 2) != 14) return 3;
    if (id(id(id(a) + id(b)) * id(c)) != 35) return 4;
    return 0;
}
