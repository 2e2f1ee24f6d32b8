/* Returns 2, so taking Foo for foo changes main's result. */
int foo() {
    return 2;
}
