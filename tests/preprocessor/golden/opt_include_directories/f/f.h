/* Declares the int f for in.c, which uses quotes. */
int f;
