/*
 * Prints its own line, unlike the other hello.c, and exits with 0.
 */
#include <stdio.h>

int main() {
    puts("from elsewhere");
    return 0;
}
