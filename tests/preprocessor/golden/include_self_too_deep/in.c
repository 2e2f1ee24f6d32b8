/* Includes itself with no guard, so the nesting has no end of its own. */
int once;
#include "in.c"
