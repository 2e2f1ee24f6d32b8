/* Read when src/main.c names it with a backslash, and found under sub, not src. */
int two_in_sub;
