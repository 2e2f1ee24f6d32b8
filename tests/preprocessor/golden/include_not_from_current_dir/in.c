/*
 * Includes local.h in angle brackets, then declares an int.
 */
#include <local.h>
int after;
