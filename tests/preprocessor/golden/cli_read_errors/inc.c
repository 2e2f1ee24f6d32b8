/* Includes mem.h between two declarations, so text stands on both sides of the include. */
int before;
#include "mem.h"
int after;
