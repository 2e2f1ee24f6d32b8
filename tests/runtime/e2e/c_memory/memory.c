/* memset, memcpy and strlen over lengths that take every path of their unrolled rounds (none,
 * the odd bytes only, whole rounds, 256 and more), memcpy also overlapping by one byte and by
 * seven in both directions; each against a plain loop. main returns the number of failures. */
#include <stdio.h>
#include <string.h>

unsigned char buf[1200];
unsigned char want[1200];
int lengths[10] = {0, 1, 15, 16, 17, 255, 256, 257, 300, 1000};
int failures;

void fill_pattern(unsigned char *p, int n)
{
    int i;
    for (i = 0; i < n; i++)
        p[i] = i * 7 + 3;
}

void expect_same(char *what, int n)
{
    int i;
    for (i = 0; i < 1200; i++)
        if (buf[i] != want[i]) {
            printf("%s %d at %d\n", what, n, i);
            failures++;
            return;
        }
}

/* memcpy(buf + to, buf + from, n) against the copy that memmove would make. */
void move_case(int to, int from, int n)
{
    int i;
    fill_pattern(buf, 1200);
    fill_pattern(want, 1200);
    if (to < from)
        for (i = 0; i < n; i++)
            want[to + i] = want[from + i];
    else
        for (i = n - 1; i >= 0; i--)
            want[to + i] = want[from + i];
    if (memcpy(buf + to, buf + from, n) != buf + to)
        failures++;
    expect_same("memcpy", n);
}

int main()
{
    int k;
    int n;
    int i;
    for (k = 0; k < 10; k++) {
        n = lengths[k];
        fill_pattern(buf, 1200);
        fill_pattern(want, 1200);
        for (i = 0; i < n; i++)
            want[50 + i] = 0xA5;
        if (memset(buf + 50, 0xA5, n) != buf + 50)
            failures++;
        expect_same("memset", n);
        move_case(100, 0, n);   /* apart */
        move_case(101, 100, n); /* one byte up, overlapping */
        move_case(100, 107, n); /* seven down, overlapping */
        move_case(107, 100, n); /* seven up */
    }
    for (n = 0; n < 40; n++) {
        for (i = 0; i < n; i++)
            buf[i] = 'a' + i % 26;
        buf[n] = 0;
        buf[n + 1] = 'x';
        if (strlen(buf) != n) {
            printf("strlen %d\n", n);
            failures++;
        }
    }
    printf("memory %d\n", failures);
    return failures;
}
