// Adds a point for each round and shows the score; the exit value is the score.
#include <stdio.h>
#include "score.h"

#ifndef ROUNDS
#define ROUNDS 1 /* CMakeLists.txt gives 3 */
#endif

int main(void) {
    for (int round = 1; round <= ROUNDS; round++) {
        score_add(1);
        printf("round %d: %d\n", round, score_total());
    }
    return score_total();
}
