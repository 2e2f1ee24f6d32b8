#define B 09
/* Builds nested expansions, from A through B to 09, then includes a header that nests its own. */
#define A B x
A
#define G(a) a
G(A)
#include "h.h"
