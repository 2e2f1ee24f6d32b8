/* loop conditions with side effects and assignments */
int main(void)
{
    char s[] = "a,b,,c";
    char *p = s;
    int commas = 0, c;
    while ((c = *p++) != 0)
        if (c == ',') commas++;
    if (commas != 3) return 1;
    {
        int n = 10, steps = 0;
        while (n != 1) { n = n % 2 ? 3 * n + 1 : n / 2; steps++; }
        if (steps != 6) return 2;
    }
    return 0;
}
