/* arrays as parameters decay to pointers */
int sum(int a[], int n) { int s = 0; while (n--) s += a[n]; return s; }
/* Only the local copy of the pointer moves. Started at a + 1, it adds 2 + 3 + 4. */
int sum2(int *a, int n) { int s = 0, i; for (i = 0; i < n; i++) s += *a++; return s; }
/* Writes index 4 too, so the caller needs five chars. */
void fill(char s[5], char c) { int i; for (i = 0; i < 4; i++) s[i] = c; s[4] = 0; }
/* The 10 is ignored: a is a pointer here. */
int size_of_param(int a[10]) { return sizeof a == sizeof(int *); }

int main(void)
{
    int a[4] = {1, 2, 3, 4};
    char buf[5];
    if (sum(a, 4) != 10) return 1;
    if (sum2(a + 1, 3) != 9) return 2;
    fill(buf, 'x');
    if (buf[3] != 'x' || buf[4] != 0) return 3;
    if (!size_of_param(a)) return 4;
    return 0;
}
