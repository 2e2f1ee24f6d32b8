/*
 * Prints one line that shows the program ran, then returns 0.
 */
#include <stdio.h>

int main() {
    puts("from the kit");
    return 0;
}
