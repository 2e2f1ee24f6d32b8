/* Mixes a header beside it, one in angle brackets and one named with a backslash. */
int m1;
#include "one.h"
int m3;
#include <sys.h>
#include "sub\two.h"
/* The backslash acts as a path separator: the expected output names this file sub/two.h. */
int m6;
