/* Shares its first fifteen characters with the function in d.c. */
int abcdefghijklmnoA() {
    return 2;
}
