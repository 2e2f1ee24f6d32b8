/*
 * Prints one line and exits with 5, independent of other modules.
 */
#include <stdio.h>

int main() {
    puts("still here");
    return 5;
}
