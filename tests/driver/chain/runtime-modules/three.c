/* Ends at once with exit status 3 and prints nothing. */
int main(void) { return 3; }
