/* Exits with the result of eight, which is called without a declaration. */
int main() {
    return eight();
}
