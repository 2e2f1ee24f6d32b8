/*
 * Checks this module's copies of the header's functions, directly and through a pointer, then
 * from_b.
 */
#include "shapes.h"

static inline int (*pick(void))(int) { return square; }

int main()
{
	int (*f)(int) = pick();
	if (square(3) != 9 || cube(2) != 8 || doubled(5) != 10) return 1;
	if (f(4) != 16 || halved(9) != 4) return 2;
	if (from_b(3) != 9 + 27 + 6 + 5) return 3;
	return 0;
}
