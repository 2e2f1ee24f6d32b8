/* Shares its name with a/one.h; b_one in the output would mean this copy was chosen. */
int b_one;
