/*
 * Prints a line and exits with ten() plus the 10 from the four functions beside it.
 */
#include <stdio.h>

int main() {
    puts("side by side");
    return one() + two() + three() + four() + ten();
}
