/* stdlib.h: rand in range, srand repeatable */
#include <stdlib.h>
int main(void)
{
    int i, a, b;
    srand(5);
    a = rand();
    srand(5);
    b = rand();
    if (a != b) return 1;
    for (i = 0; i < 100; i++) {
        int r = rand();
        if (r < 0 || r > RAND_MAX) return 2;
    }
    return 0;
}
