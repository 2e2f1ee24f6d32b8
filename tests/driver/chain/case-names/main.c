/* Exits with 12 when each call reaches its own function. */
int main() {
    return Foo() * 10 + foo();
}
