/* A static step of the same name as the other file's, with a static of the same name. */
static int step(void) {
    static int calls = 20;
    calls += 2;
    return calls;
}

int other_steps(void) {
    step();
    return step();
}
