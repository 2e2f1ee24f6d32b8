/* Exits with the result of f, which is called without a declaration. */
int main() {
    return f();
}
