/*
 * Sums its own copies of the helpers and exports halved.
 */
#include "shapes.h"

int halved(int x);

int from_b(int v) { return square(v) + cube(v) + doubled(v) + halved(10); }
