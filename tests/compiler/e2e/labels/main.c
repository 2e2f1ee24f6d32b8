/* case and default labels anywhere in a switch's body; goto and labels. */
int checks, failed;

int ok(int cond) {
    checks++;
    if (!cond && !failed) failed = checks;
    return cond;
}

/* Duff's device: the cases stand inside the do loop. */
int copy(char* to, char* from, int count) {
    int n;
    /* Passes are rounded up, the first being partial: 7 gives n = 2 and enters at case 3, copying
       3 then 4 bytes. count must be at least 1, as 0 enters at case 0 and copies four. */
    n = (count + 3) / 4;
    switch (count % 4) {
    case 0: do { *to++ = *from++;
        case 3: *to++ = *from++;
        case 2: *to++ = *from++;
        case 1: *to++ = *from++;
        } while (--n > 0);
    }
    return n;
}

/* With 1 the loop runs once, 2 + 10 = 12; with 2 it is entered past its test and the += 2, giving
   10, and then the test ends it. */
int nested(int v) {
    int r;
    r = 0;
    switch (v) {
    case 1:
        while (r < 5) {
            r += 2;
        case 2: r += 10;
        }
        break;
    default:
        if (v > 100) {
            int big;
            big = v * 2;
        /* Reached from the switch, this skips the assignment to big above, so it sets big itself. */
        case 3: r = big = 7;
        }
        break;
    }
    return r;
}

/* The goto leaves both loops at once with i and j intact: 29 is 9 + 20, found at 2 and 3, so the
   result is 23. */
int search(int a[], int n, int want) {
    int i, j;
    for (i = 0; i < n; i++)
        for (j = 0; j < n; j++)
            if (a[i] + a[j] == want) goto found;
    return -1;
found:
    return i * 10 + j;
}

int count_down(int n) {
    int steps;
    steps = 0;
again:
    if (n > 0) {
        /* Each goto again leaves the block that declares waste, so its room must not pile up from
           round to round. */
        int waste;
        waste = n;
        n--;
        steps++;
        goto again;
    }
    goto done;
    /* Jumped over; a result of 999 would show that goto done fell through. */
    steps = 999;
done:
    return steps;
}

int into_block(int v) {
    int r;
    r = 1;
    if (v) goto inside;
    {
        char pad[5];
        pad[0] = 3;
        r = pad[0];
    /* The jump arrives without running pad's assignments, so r is still 1 and becomes 101; the
       normal way gives 3 + 100. */
    inside:
        r += 100;
    }
    return r;
}

int main() {
    char src[10], dst[10];
    int i, a[4];
    for (i = 0; i < 10; i++) {
        src[i] = i + 1;
        dst[i] = 0;
    }
    copy(dst, src, 7);
    ok(dst[0] == 1 && dst[6] == 7 && dst[7] == 0);
    copy(dst, src, 9);
    ok(dst[8] == 9 && dst[9] == 0);
    ok(nested(1) == 12);
    ok(nested(2) == 10);
    ok(nested(3) == 7);
    ok(nested(200) == 7);
    ok(nested(50) == 0);
    a[0] = 1;
    a[1] = 5;
    a[2] = 9;
    a[3] = 20;
    ok(search(a, 4, 29) == 23);
    ok(search(a, 4, 100) == -1);
    ok(count_down(6) == 6);
    ok(into_block(0) == 103);
    ok(into_block(1) == 101);
    return failed;
}
