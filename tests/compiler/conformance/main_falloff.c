/* reaching the end of main returns 0, also after a return that is not taken */
int g;
int check(void) { return g == 1; }
int main(void)
{
    g = 1;
    if (!check()) return 1;
    {
        int local = 2;
        g += local;
    }
    if (g != 3) return 2;
}
