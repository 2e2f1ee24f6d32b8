/*
 * Exits with BASE plus LEVEL, 0 unless defined beforehand, plus BONUS if that is defined.
 */
#include <config.h>
#ifndef LEVEL
#define LEVEL 0
#endif
int main() {
#ifdef BONUS
    return BASE + LEVEL + BONUS;
#else
    return BASE + LEVEL;
#endif
}
