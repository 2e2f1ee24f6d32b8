#if sizeof(int) == 4 && sizeof(char) == 1 && sizeof(long) == 4
/* Gives int4 and ok only if the sizes match, with four bytes for an int. */
int4
#endif
#if sizeof(double) == 8 && sizeof(int (*)()) == 4
ok
#endif
