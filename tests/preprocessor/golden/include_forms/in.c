/* Tries include lines through macros, with quotes and with angle brackets, without delimiters, and
   with no name at all. */
#define HDR "q.h"
#include HDR
#define SYS <q.h>
#include SYS
#include q.h rest of line
#include
int after;
