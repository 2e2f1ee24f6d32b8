/* Static assertions at file scope and inside a function, with joined and escaped message strings. */
_Static_assert(sizeof(long) == 2, "long is " "16 bits");
int n;
_Static_assert(n, "not constant");
int main(void) { _Static_assert(0 > 1, "in \"main\""); return 0; }
