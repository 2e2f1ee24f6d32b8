/* Defines one global int, which starts at 0. */
int h;
