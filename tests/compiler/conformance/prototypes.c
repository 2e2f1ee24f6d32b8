/* prototypes, (void), definitions after use, old-style empty lists */
int add(int, int);
int twice(int x);
void nothing(void);
/* Declaring it static here gives it internal linkage before main uses it, matching the later
   definition. */
static int helper();
int counter;

int main(void)
{
    nothing();
    if (add(2, 3) != 5) return 1;
    if (twice(21) != 42) return 2;
    /* counter starts at zero and the single call to nothing() raises it to 1. */
    if (counter != 1) return 3;
    if (helper() != 9) return 4;
    return 0;
}

int add(int a, int b) { return a + b; }
int twice(int x) { return add(x, x); }
void nothing(void) { counter++; return; }
static int helper() { return 9; }
