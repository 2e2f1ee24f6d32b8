/* Ends the compile with a syntax error at the return expression. */
int helper(int x) {
    return x +;
}
