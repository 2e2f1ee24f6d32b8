/* Returns 3, one of the five terms main.c adds up. */
int three() {
    return 3;
}
