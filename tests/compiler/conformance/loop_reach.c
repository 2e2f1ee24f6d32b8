/* loops whose bodies lie near the reach of a short jump: global words, far locals */
unsigned g, h;
/* S1 is two bare statements, so each use as a loop or if body needs braces; the macros below
   double it to 2, 4 and 8 steps. */
#define S1 g = g + h; h = h ^ (g >> 3);
#define S2 S1 S1
#define S4 S2 S2
#define S8 S4 S4
unsigned run(int n)
{
    int i;
    unsigned sum = 0;
    /* g and h carry over from loop to loop, so the result depends on the order and number of steps
       in all of them. */
    g = 1; h = 7;
    for (i = 0; i < n; i++) { S1 }
    sum += g;
    for (i = 0; i < n; i++) { S2 S1 }
    sum += g;
    for (i = 0; i < n; i++) { S4 }
    sum += h;
    for (i = 0; i < n; i++) { S4 S1 }
    sum += g;
    for (i = 0; i < n; i++) { S4 S2 }
    sum += h;
    for (i = 0; i < n; i++) { S4 S2 S1 }
    sum += g;
    for (i = 0; i < n; i++) { S8 }
    sum += h;
    /* This loop consumes n, so it has to come after those that count up to n. */
    while (n-- > 0) { if (g & 1) { S4 } else { S2 S1 } }
    return sum + g + h;
}
unsigned far(int n)
{
    char big[300];
    int i, k;
    unsigned t = 0;
    /* Values above 127 do not fit a signed 8-bit char. */
    for (i = 0; i < 300; i++) big[i] = i;
    /* Each pass reads the bytes that the previous pass narrowed and stored, while t keeps
       accumulating. */
    for (k = 0; k < n; k++)
        for (i = 0; i < 300; i += 7) { t = t + big[i] + k; big[i] = t; }
    return t;
}
int main(void)
{
    unsigned a = run(5), b = far(3);
    if (a != 4522) return 1;
    if (b != 472) return 2;
    return 0;
}
