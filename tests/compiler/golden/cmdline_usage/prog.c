/* Consists of a single global int, with no function to run. */
int x;
