/* Shares its name with b/one.h; a_one in the output means this copy was chosen. */
int a_one;
