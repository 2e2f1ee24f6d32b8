/* Returns helper's result, calling it without a declaration. */
int main() { return helper(); }
