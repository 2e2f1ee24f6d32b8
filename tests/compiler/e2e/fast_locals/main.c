/* Leaf functions whose busiest local or argument -O keeps in a register: every way such a
   variable is read, stored, stepped and tested, beside others that stay in memory. */
int checks, failed;
char bytes[8];

int ok(int cond) {
    checks++;
    if (!cond && !failed) failed = checks;
    return cond;
}

/* n counted down in place, s grown by compound assignments. */
int triangle(int n) {
    int s;
    s = 0;
    while (n > 0) {
        s += n;
        n--;
    }
    return s;
}

/* i stepped up and used as an index, as a value stored and as a byte. */
int fill_bytes(int first) {
    int i, last;
    last = 0;
    for (i = 0; i < 8; i++) {
        bytes[i] = i + first;
        last = i;
    }
    return last * 100 + bytes[7];
}

/* k set, tested for zero, added to itself, shifted, and compared both ways. */
int mix(int k, int limit) {
    int r;
    r = 1;
    if (!k) k = 3;
    while (k < limit) {
        k = k + k;
        r++;
    }
    if (k >= limit && k != 0) r = r * 16 + (k >> 2);
    return r;
}

/* a pointer walked with ++ and read through, a count stepped down. */
int sum_bytes(char *p, int count) {
    int s;
    s = 0;
    while (count--) {
        s = s + *p;
        p++;
    }
    return s;
}

/* the register variable written in one branch, read after the join, x -= y. */
int branchy(int x, int y) {
    if (x > y)
        x -= y;
    else
        x = y - x;
    x = x * 2;
    return x;
}

/* a local in a nested block and an address taken: nothing kept in a register. */
int address_taken(int v) {
    int w;
    int *p;
    w = v;
    p = &w;
    *p = *p + 1;
    return w;
}

/* goto into a block with its own locals, the stack moved on the way. */
int into_block(int v) {
    int r;
    r = 1;
    if (v) goto inside;
    {
        char pad[5];
        pad[0] = 3;
        r = pad[0];
    inside:
        r += 100;
    }
    return r;
}

int main() {
    ok(triangle(10) == 55);
    ok(triangle(0) == 0);
    ok(triangle(-5) == 0);
    ok(fill_bytes(5) == 712);
    ok(bytes[0] == 5);
    ok(mix(0, 100) == 16 * 7 + 48);
    ok(mix(5, 5) == 16 + 1);
    ok(mix(-3, -4) == 1 * 16 + (-3 >> 2));
    ok(sum_bytes(bytes, 8) == 5 + 6 + 7 + 8 + 9 + 10 + 11 + 12);
    ok(sum_bytes(bytes, 0) == 0);
    ok(branchy(9, 4) == 10);
    ok(branchy(4, 9) == 10);
    ok(branchy(-300, 1000) == 2600);
    ok(address_taken(41) == 42);
    ok(into_block(0) == 103);
    ok(into_block(1) == 101);
    return failed;
}
