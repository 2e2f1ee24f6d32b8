/* switch on chars, including negative ones and escapes */
int kind(char c)
{
    switch (c) {
    case 'a': case 'e': case 'i': case 'o': case 'u': return 1;
    case ' ': case '\t': case '\n': return 2;
    case -1: return 3;
    case '0': case '1': case '2': return 4;
    default: return 0;
    }
}
int main(void)
{
    char s[] = "hi 1\t";
    int r = 0, i;
    /* The kinds of "hi 1\t" are 0, 1, 2, 4 and 2, which read as digits give 1242. */
    for (i = 0; s[i]; i++) r = r * 10 + kind(s[i]);
    if (r != 1242) return 1;
    /* As a signed char, 255 is -1 and matches that label. */
    if (kind((char)255) != 3) return 2;
    return 0;
}
