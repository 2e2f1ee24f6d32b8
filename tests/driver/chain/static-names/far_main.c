int (*far_a(void))(int);
int (*far_b(void))(int);

/* The linker chooses this file's bank: its static's bank comes from the link. */
static const int mark[2] = {1, 2};

/* Each bank's static helper, reached only through its pointer: 11 and 30. */
int main(void) {
    int (*a)(int) = far_a();
    int (*b)(int) = far_b();
    return a(10) + b(10) + 100 * __bank(mark);
}
