// Sets one global int beside a main that names it.
int x;
int main() { return x }
