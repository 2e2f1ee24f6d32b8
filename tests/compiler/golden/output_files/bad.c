/* One global integer and a function that names it. */
int a;
int main() { return a }
