/* a small program: gcd and a sieve */
int gcd(int a, int b) { while (b) { int t = a % b; a = b; b = t; } return a; }
/* File-scope storage starts at zero, so each index counts as prime until the sieve marks it. */
char composite[100];
int main(void)
{
    int i, j, count = 0;
    if (gcd(48, 18) != 6 || gcd(17, 5) != 1) return 1;
    for (i = 2; i < 100; i++) {
        if (composite[i]) continue;
        count++;
        /* Smaller multiples of i already carry a mark from a smaller factor, so marking starts at
           the square. */
        for (j = i * i; j < 100; j += i) composite[j] = 1;
    }
    if (count != 25) return 2;
    return 0;
}
