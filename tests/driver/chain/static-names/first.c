#include "twice.h"

static int counter;
static int helper(void) {
    counter += 1;
    return 1;
}

int second_total(void);

/* 2 from its own helper, 35 from the other file's, 4 from its own counter. */
int main(void) {
    int mine = helper() + helper();
    return mine + second_total() + twice(counter);
}
