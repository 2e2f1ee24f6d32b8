/* Returns 1 under a name that differs from foo in case alone. */
int Foo() {
    return 1;
}
