/* Returns the 1 that main.c hands on as its own result. */
int helper() { return 1; }
