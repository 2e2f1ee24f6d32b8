/* goto: forward, backward, out of nested loops */
int main(void)
{
    int i = 0, j, n = 0;
again:
    i++;
    if (i < 5) goto again;
    if (i != 5) return 1;
    for (i = 0; i < 10; i++)
        for (j = 0; j < 10; j++)
            if (i * j == 12) goto found;
    return 2;
found:
    if (i != 2 || j != 6) return 3;
    goto skip;
    n = 99;
skip:
    if (n != 0) return 4;
    return 0;
}
