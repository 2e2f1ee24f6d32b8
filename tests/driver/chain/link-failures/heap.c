#include <stdio.h>
#include <stdlib.h>

/* The largest block malloc gives, found by halving: the heap's size from the map, less the
 * block's word. */
int main() {
    unsigned low = 0, high = 0xFFFE, middle;
    char *p;
    while (low < high) {
        middle = low + (high - low + 1) / 2;
        p = malloc(middle);
        if (p) {
            free(p);
            low = middle;
        } else {
            high = middle - 1;
        }
    }
    printf("largest %u\n", low);
    return 0;
}
