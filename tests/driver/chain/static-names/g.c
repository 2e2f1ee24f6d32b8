/* Exports a g that returns 7, for other files to link. */
int g(void) { return 7; }
