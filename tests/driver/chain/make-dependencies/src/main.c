/*
 * Returns 8 * 3 + 3 = 27; POINTS arrives through score.h, not by an include here.
 */
#include "level.h"
#include "score.h"

int main() {
    return score(LEVEL * 4) + POINTS;
}
