/*
 * Returns 7 and does nothing else, but the compiler must get through slow.h first.
 */
#include "slow.h"
int main() {
    return 7;
}
