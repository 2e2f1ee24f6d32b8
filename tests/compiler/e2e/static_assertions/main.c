/* _Static_assert at file level and in blocks, and static_assert of <assert.h>: each holds, so
 * the file compiles and nothing of them is in the program. */
#include <assert.h>

struct packed {
    char a;
    int b;
};

_Static_assert(sizeof(int) == 2, "int is " "16 bits");
_Static_assert(sizeof(struct packed) == 3, "no \"padding\"");
static_assert(sizeof(long) == 4, "long is 32 bits");

int main(void)
{
    int x = 1;
    _Static_assert(1, "in a block");
    x++;
    static_assert(sizeof x == 2 && (-1 >> 1) == -1, "after a statement");
    for (int i = 0; i < 2; i++) {
        _Static_assert(sizeof i == sizeof(int), "in a loop");
        x += i;
    }
    return x != 3;
}
