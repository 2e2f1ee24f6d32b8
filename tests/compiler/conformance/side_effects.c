/* Side effects that C orders: && || ?: and the comma operator, an lvalue of a compound
 * assignment or increment evaluated once, arguments' side effects before the call. */
int calls;
int idx[4];

/* Returns the count before this call, so calls tells how many operands were evaluated and the
   result tells in which order. */
int next(void) { return calls++; }
int id(int v) { return v; }

int main(void)
{
    int a[5] = {0, 0, 0, 0, 0};
    int i = 0, r, *p = a;
    long la[3] = {1, 2, 3};
    char ca[3] = {1, 2, 3};
    if (0 && next()) return 1;
    if (1 || next()) ;
    if (calls != 0) return 2;
    r = 1 ? 5 : next();
    r = 0 ? next() : r;
    if (calls != 0 || r != 5) return 3;
    /* The three calls give 0, 1 and 2 from left to right, and the comma operator keeps the last. */
    r = (next(), next(), next());
    if (r != 2 || calls != 3) return 4;
    a[i++] += 7;
    if (i != 1 || a[0] != 7 || a[1] != 0) return 5;
    /* next() gives 3 here, so the index is 1; evaluating the lvalue twice would push calls past 4. */
    a[next() - 2] *= 3;
    if (calls != 4 || a[1] != 0 || a[0] != 7) return 6;
    a[next() - 3]++;
    if (calls != 5 || a[1] != 1) return 7;
    *p++ += 1;
    if (a[0] != 8 || p != a + 1) return 8;
    *++p -= 4;
    if (a[2] != -4 || a[1] != 1) return 9;
    i = 0;
    la[i++] <<= 4;
    if (i != 1 || la[0] != 16 || la[1] != 2) return 10;
    /* i is 1 before the increment, so ca[1] becomes 2 | 0x40 = 0x42. */
    ca[i++] |= 0x40;
    if (i != 2 || ca[1] != 0x42 || ca[2] != 3) return 11;
    i = 0;
    r = id(i++) + id(i++);
    if (i != 2 || r != 1) return 12;
    i = 5;
    r = i++ * 2;
    if (r != 10 || i != 6) return 13;
    for (i = 0, r = 0; i < 4; i++, r += 2) idx[i] = r;
    if (idx[3] != 6 || r != 8) return 14;
    i = 1;
    /* && finishes the decrement before its right side is read: the left gives 1, the right already
       sees 0. */
    if (i-- && i) return 15;
    if (i != 0) return 16;
    r = (i = 3) + 1;
    if (r != 4 || i != 3) return 17;
    return 0;
}
