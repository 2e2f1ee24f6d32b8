#if sizeof(char *) == 1 && sizeof(double *) == 6 && sizeof(int (*)) == 7
/* Asks for odd sizes, such as 9 for char, so that values set from outside show clearly. */
ok
#endif
#if sizeof(char) == 9 && sizeof(short) == 2
ok2
#endif
