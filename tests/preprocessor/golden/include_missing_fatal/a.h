/* The declaration reaches the expected output before the include of missing.h is tried. */
int a;
#include <missing.h>
