int (*far_a(void))(int);
int (*far_b(void))(int);

/* Each bank's static helper, reached only through its pointer: 11 and 30. */
int main(void) {
    int (*a)(int) = far_a();
    int (*b)(int) = far_b();
    return a(10) + b(10);
}
