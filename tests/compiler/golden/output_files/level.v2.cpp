// Declares a single global integer, with no function.
int level;
