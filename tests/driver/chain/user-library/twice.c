/* Doubles its argument by adding: main.c's 21 comes back as 42. */
int twice(int x) { return x + x; }
