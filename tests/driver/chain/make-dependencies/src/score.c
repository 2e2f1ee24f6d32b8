/*
 * Multiplies hits by the POINTS that score.h brings in: 8 hits give 24.
 */
#include "score.h"

int score(int hits) {
    return hits * POINTS;
}
