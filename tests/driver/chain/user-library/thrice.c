/* Triples its argument by adding; main.c here never calls it. */
int thrice(int x) { return x + x + x; }
