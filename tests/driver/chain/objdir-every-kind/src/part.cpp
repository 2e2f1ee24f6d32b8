// Gives three times x to the C code in main.c, which calls it with 2.
int triple(int x) {
    return x * 3;
}
