/* Passes one argument beyond the named one; var returns the named 1. */
int var(int n, ...) { return n; }
int main() { return var(1, 2); }
