/* A counter or sum used most in a function, with calls all around it: stored from a call's
 * value, passed to calls, stepped in loops that call, read after calls in every branch, a
 * parameter used so, and one whose address is taken. */
int calls;
int table[8] = {3, 1, 4, 1, 5, 9, 2, 6};

int twice(int v) { calls++; return 2 * v; }
int add3(int a, int b, int c) { calls++; return a + b + c; }
void bump(int *p) { (*p)++; }
long widen(int v) { return (long)v * 1000; }

int stored_from_calls(int n)
{
    int v = 0, i;
    for (i = 0; i < n; i++) {
        v = twice(v) + 1;
        if (v > 100) {
            v = twice(i);
            continue;
        }
        v += add3(v, i, 1);
    }
    return v;
}

int passed_along(int v)
{
    int k;
    for (k = 0; k < 4; k++) v = add3(v, twice(v), table[v & 7]);
    return v;
}

int branches(int sel)
{
    int v = 5;
    v = twice(v);
    if (sel == 1) return v + twice(1);
    if (sel == 2) {
        v = add3(v, v, v);
        return v;
    }
    while (sel-- > 0) v = v * 3 + twice(sel);
    return v - 1;
}

int address_taken(int n)
{
    int v = 0;
    while (n--) {
        bump(&v);
        v += twice(1);
    }
    return v;
}

int stores_in_array(void)
{
    int v = 0, out[8], i;
    for (i = 0; i < 8; i++) {
        out[i] = twice(v);
        v = out[i] + table[i];
    }
    return out[7] + v;
}

long mixed_widths(int n)
{
    int v = 1;
    long total = 0;
    while (n-- > 0) {
        total += widen(v);
        v = twice(v) - 1;
    }
    return total + v;
}

int nested_calls(int v)
{
    int r = 0, j;
    for (j = 0; j < 3; j++) {
        r = twice(add3(r, v, twice(r)));
        v++;
    }
    return r + v;
}

int main(void)
{
    if (stored_from_calls(6) != 132 || stored_from_calls(3) != 69) return 1;
    if (passed_along(1) != 161) return 2;
    if (branches(1) != 12 || branches(2) != 30 || branches(3) != 311) return 3;
    if (address_taken(5) != 15) return 4;
    if (stores_in_array() != 1350) return 5;
    if (mixed_widths(4) != 4001L) return 6;
    if (nested_calls(2) != 193) return 7;
    if (calls != 60) return 8;
    return 0;
}
