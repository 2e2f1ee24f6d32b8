/* Returns 4, the part of the exit code that main.c adds to 5. */
int level() {
    return 4;
}
