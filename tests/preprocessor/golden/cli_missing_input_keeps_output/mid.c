/* Includes nothere.h between two declarations, so text has already been read when the include is
   reached. */
int a;
#include "nothere.h"
int b;
