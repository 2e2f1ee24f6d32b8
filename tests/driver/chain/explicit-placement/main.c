/*
 * Checks values and bank numbers across banks 0, 1 and 5; the exit value tells which check failed.
 */
#include <gb.h>

int in_five(int i);
int placed(int x);
int at_home(int x);
extern const char home_text[];

int main(void) {
    /* 555 + ('M' - 'A') + 30 */
    if (in_five(2) != 555 + 12 + 30) return 1;
    if (placed(3) != 40 || at_home(0) != 'H' - 'A') return 2;
    if (BANK(in_five) != 5 || BANK(at_home) != 0 || BANK(home_text) != 0) return 3;
    if (BANK(placed) != 1 || BANK(main) != 1) return 4;
    return 0;
}
