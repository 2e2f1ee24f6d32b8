/* Returns 2, one of the five terms main.c adds up. */
int two() {
    return 2;
}
