/* Ends the compile with a syntax error at the return expression. */
int broken(int x) {
    return x +;
}
