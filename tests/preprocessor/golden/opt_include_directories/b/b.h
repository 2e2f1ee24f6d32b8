/* Declares the int b for in.c, which uses angle brackets. */
int b;
