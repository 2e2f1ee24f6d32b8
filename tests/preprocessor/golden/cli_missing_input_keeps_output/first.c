/*
 * Puts an #include of nothere.h ahead of an ordinary declaration.
 */
#include "nothere.h"
int a;
