/* Returns 4, one of the five terms main.c adds up. */
int four() {
    return 4;
}
