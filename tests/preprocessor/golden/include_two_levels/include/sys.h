/* Reached through angle brackets in src/main.c and found in the include directory. */
int sys;
