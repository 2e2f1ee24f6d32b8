/* ?: takes any expression between ? and :, an assignment or a nested ?: too */
int main(void)
{
    int c = 1, y = 0, z = 0;
    int r = c ? y = 5 : 2;
    if (r != 5 || y != 5) return 1;
    c = 0;
    r = c ? y = 7 : 3;
    if (r != 3 || y != 5) return 2;
    r = c ? z += 4 : c ? 8 : 9;
    if (r != 9 || z != 0) return 3;
    c = 2;
    r = c ? c == 2 ? 10 : 11 : 12;
    if (r != 10) return 4;
    return 0;
}
