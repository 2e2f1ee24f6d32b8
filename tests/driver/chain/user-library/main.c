/* Exits with 42, calling a twice that is defined elsewhere. */
int twice(int x);

int main(void) { return twice(21); }
