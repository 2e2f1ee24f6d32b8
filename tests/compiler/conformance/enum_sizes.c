/* enum constants as array sizes and case labels, sizeof in constant expressions */
enum { N = 4, M = N * 2 };
int a[N];
char b[M + 1];
int c[sizeof(long)];
#define LEN (sizeof a / sizeof a[0])
int main(void)
{
    int i;
    if (sizeof a != N * sizeof(int)) return 1;
    if (sizeof b != 9) return 2;
    if (sizeof c != sizeof(long) * sizeof(int)) return 3;
    for (i = 0; i < LEN; i++) a[i] = i;
    if (a[3] != 3) return 4;
    switch (i) { case N: break; default: return 5; }
    return 0;
}
