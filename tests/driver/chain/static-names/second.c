/*
 * Its own counter goes from 10 to 15 inside helper.
 */
#include "twice.h"

static int counter; /* tentative, completed below */
static int counter = 10;
static int helper(void) {
    counter += twice(2) + 1;
    return 20;
}

int second_total(void) { return helper() + counter; }
