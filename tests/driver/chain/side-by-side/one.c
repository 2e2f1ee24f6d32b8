/* Returns 1, one of the five terms main.c adds up. */
int one() {
    return 1;
}
