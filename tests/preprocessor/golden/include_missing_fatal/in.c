/* Places an #include between two declarations, one on each side. */
int before;
#include "a.h"
int after;
