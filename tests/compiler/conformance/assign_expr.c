/* assignments as expressions, chained, in conditions */
int main(void)
{
    int a, b, c;
    int x = (a = 3) + 1;
    char ch;
    if (x != 4 || a != 3) return 1;
    a = b = c = 7;
    if (a + b + c != 21) return 2;
    if ((b = 0)) return 3;
    if (!(c = 5)) return 4;
    /* Groups from the right: b becomes 2, then a is 7 + 2. */
    a += b += 2;
    if (a != 9 || b != 2) return 5;
    /* ch keeps the low byte, 300 - 256 = 44. */
    ch = x = 300;
    if (ch != 44 || x != 300) return 6;
    return 0;
}
