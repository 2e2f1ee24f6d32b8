// Defines one global int, zero at start, and no function.
int level;
