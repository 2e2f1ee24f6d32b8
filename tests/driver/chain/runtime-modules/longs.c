/*
 * Prints three times a long global, 370370367, more than 16 bits hold.
 */
#include <stdio.h>

long big = 123456789;

int main(void)
{
    printf("%ld\n", big * 3);
    return 0;
}
