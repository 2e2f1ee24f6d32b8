/* The one external definition of thrice: an argument of 2 gives 6. */
int thrice(int x) { return 3 * x; }
