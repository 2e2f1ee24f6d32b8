/* Loops and branches whose bodies grow one statement at a time, so that their jumps lie at
 * every distance around the reach of a short relative jump, forward and back; each against
 * the same steps taken by a loop over them. */
int g;
int t[4] = {1, 2, 3, 4};

/* The body of n statements: step k adds i, t[i & 3] or k + 1 by turns. */
#define B1 g += i;
#define B2 B1 g += t[i & 3];
#define B3 B2 g += 3;
#define B4 B3 g += i;
#define B5 B4 g += t[i & 3];
#define B6 B5 g += 6;
#define B7 B6 g += i;
#define B8 B7 g += t[i & 3];
#define B9 B8 g += 9;
#define B10 B9 g += i;
#define B11 B10 g += t[i & 3];
#define B12 B11 g += 12;
#define B13 B12 g += i;
#define B14 B13 g += t[i & 3];
#define B15 B14 g += 15;
#define B16 B15 g += i;
#define B17 B16 g += t[i & 3];
#define B18 B17 g += 18;
#define B19 B18 g += i;
#define B20 B19 g += t[i & 3];
#define B21 B20 g += 21;
#define B22 B21 g += i;
#define B23 B22 g += t[i & 3];
#define B24 B23 g += 24;
#define B25 B24 g += i;

#define LOOP(n)                           \
    int loop##n(int count)                \
    {                                     \
        int i;                            \
        g = 0;                            \
        for (i = 0; i < count; i++) {     \
            if (i == 5) continue;         \
            B##n                          \
            if (g > 30000) break;         \
        }                                 \
        if (count > 3) {                  \
            B##n                          \
        } else {                          \
            g = -g;                       \
        }                                 \
        return g;                         \
    }

LOOP(6)
LOOP(7)
LOOP(8)
LOOP(9)
LOOP(10)
LOOP(11)
LOOP(12)
LOOP(13)
LOOP(14)
LOOP(15)
LOOP(16)
LOOP(17)
LOOP(18)
LOOP(19)
LOOP(20)
LOOP(21)
LOOP(22)
LOOP(23)
LOOP(24)
LOOP(25)

int steps(int n, int i, int v)
{
    int k;
    for (k = 0; k < n; k++) v += k % 3 == 0 ? i : k % 3 == 1 ? t[i & 3] : k + 1;
    return v;
}

int reference(int n, int count)
{
    int i, v = 0;
    for (i = 0; i < count; i++) {
        if (i == 5) continue;
        v = steps(n, i, v);
        if (v > 30000) break;
    }
    return count > 3 ? steps(n, i, v) : -v;
}

int (*const loops[])(int) = {loop6, loop7, loop8, loop9, loop10, loop11, loop12, loop13, loop14, loop15, loop16, loop17, loop18, loop19, loop20, loop21, loop22, loop23, loop24, loop25};

int main(void)
{
    int j, count;
    for (j = 0; j < (int)(sizeof loops / sizeof loops[0]); j++)
        for (count = 2; count < 12; count += 7)
            if (loops[j](count) != reference(j + 6, count)) return j + 1;
    return 0;
}
