/* Exits with the result of f, which the linker must supply. */
int f();
int main() { return f(); }
