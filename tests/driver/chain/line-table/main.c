/*
 * Sums twice(0) to twice(2) in a global, 0 + 2 + 4 = 6, and returns 1 on any other total.
 */
#include <gb.h>
int twice(int x);

int total;

int main(void) {
    int i;
    total = 0;
    for (i = 0; i < 3; i++)
        total = total + twice(i);
    if (total != 6)
        return 1;
    return 0;
}
