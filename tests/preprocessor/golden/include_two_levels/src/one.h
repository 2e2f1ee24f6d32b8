/* Its include of two.h is found beside it in src, not in sub. */
int one1;
#include "two.h"
int one3;
