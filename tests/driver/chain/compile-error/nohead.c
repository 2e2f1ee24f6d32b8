/*
 * Depends on missing.h being found before other() can be compiled.
 */
#include "missing.h"
int other() {
    return 1;
}
