/*
 * Hands POINTS on with the prototype, so whatever includes this also depends on points.h.
 */
#include "points.h"
int score(int hits);
