int other_steps(void);

/* Each function counts its calls in a static of one name, a block of step its own too. */
static int step(void) {
    static int calls;
    {
        static int calls = 10;
        calls += 1;
    }
    calls += 1;
    return calls;
}

int weigh(void) {
    static int calls;
    static const char weight[2] = {3, 4};
    calls += weight[1];
    return calls;
}

/* 4 from step, 12 from weigh, 24 from the other file's step. */
int main(void) {
    step();
    step();
    step();
    weigh();
    weigh();
    return step() + weigh() + other_steps();
}
