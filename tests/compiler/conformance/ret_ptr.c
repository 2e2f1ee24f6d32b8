/* functions returning pointers */
int store[4];
/* store has static storage, so the returned address stays valid after the call. */
int *slot(int i) { return &store[i]; }
/* The terminator is not a space, so an all-blank string stops at its end. */
char *skip(char *s) { while (*s == ' ') s++; return s; }
/* The table has two entries, so i must be 0 or 1. */
static const char *name(int i) { static const char *n[] = {"zero", "one"}; return n[i]; }
int main(void)
{
    char buf[] = "   x";
    *slot(2) = 5;
    if (store[2] != 5) return 1;
    if (*skip(buf) != 'x') return 2;
    if (name(1)[1] != 'n') return 3;
    if (slot(3) - slot(0) != 3) return 4;
    return 0;
}
