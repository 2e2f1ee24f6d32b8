/*
 * Adds points to one file-private running total that starts at START_SCORE.
 */
#include "score.h"

static int total = START_SCORE;

void score_add(int points) {
    total += points;
}

int score_total(void) {
    return total;
}
