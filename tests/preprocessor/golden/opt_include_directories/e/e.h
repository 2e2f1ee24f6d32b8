/* Declares the int e for in.c, which uses angle brackets. */
int e;
