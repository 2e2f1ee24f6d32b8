/*
 * Links C with assembly in both directions: main calls routines and reads tables defined there,
 * while calc.s updates the C global score. The steps[] values are checked before the last call
 * supplies the exit code.
 */
#include <stdio.h>

extern int diff(int a, int b);      /* calc.s */
extern void add_score(int n);
extern long swap_words(long x);
int score;                          /* calc.s reads and writes it */

extern const unsigned char notes[]; /* tables.s */
extern const int steps[];
extern const char banner[];
extern int lives;

int swap_nibbles(int v);            /* inline.c */
int wave_sum();

int main() {
    lives = 3;
    add_score(40);
    add_score(2);
    puts(banner);
    printf("\n%d %d %d\n", diff(50, 8), score, notes[4] + lives);
    printf("%x %d\n", swap_nibbles(0x5A), wave_sum());
    printf("%lx\n", swap_words(0x12345678));
    if (steps[0] != 1000 || steps[1] != -2 || steps[2] != 0x1234) return 1;
    return diff(score, 2);          /* 40 */
}
