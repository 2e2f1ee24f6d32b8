// Adds a point for each round and shows the score; the exit value is the score and the bonus.
#include <stdio.h>
#include "score.h"

int bonus(void); /* bonus.s */

#ifndef ROUNDS
#define ROUNDS 1 /* CMakeLists.txt gives 3 */
#endif

int main(void) {
    for (int round = 1; round <= ROUNDS; round++) {
        score_add(1);
        printf("round %d: %d\n", round, score_total());
    }
    return score_total() + bonus();
}
