/* Differs from the function in c.c at the sixteenth character. */
int abcdefghijklmnoB() {
    return 1;
}
