/* Declared static and never defined: another file's g must not answer the call. */
static int g(void);
int main(void) { return g(); }
