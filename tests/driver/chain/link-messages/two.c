/* Returns 2 from f, a name that one.c defines as well. */
int f() { return 2; }
