/* Declares nothere and calls it, so the link needs its definition. */
int nothere();
int main() { return nothere(); }
