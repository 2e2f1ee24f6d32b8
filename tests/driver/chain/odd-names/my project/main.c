/*
 * Prints a line, then exits with the 42 that answer() returns.
 */
#include <stdio.h>

int main() {
    puts("odd names");
    return answer();
}
