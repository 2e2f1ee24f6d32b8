/*
 * Includes a.h under two spellings, with b.h in between.
 */
#include "a.h"
#include <b.h>
#include "./a.h"
int x;
