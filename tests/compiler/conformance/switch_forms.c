/* switch: falling through, default anywhere, nested switches, a switch inside a loop with
 * break and continue, negative and computed cases, no case taken, Duff's device. */
int classify(int v)
{
    int r = 0;
    switch (v) {
    case 1:
        r += 1;
    /* Case 1 falls through to here, so 1 gives 1 + 10 = 11. */
    case 2:
        r += 10;
        break;
    /* default stands in the middle and falls into case 3, so 7 gives -1 + 100 = 99. */
    default:
        r = -1;
    case 3:
        r += 100;
        break;
    case -5:
    /* The difference is 32 in ASCII, which is the value main passes. */
    case 'a' - 'A':
        r = 50;
    }
    return r;
}

int copy(char *to, const char *from, int count)
{
    /* n is the number of passes, rounded up; the switch jumps into the loop so that the first pass
       copies only the remainder. For 11, n is 3: three characters, then twice four. count must be
       at least 1, since the body runs before n is tested. */
    int n = (count + 3) / 4;
    int done = 0;
    switch (count % 4) {
    case 0: do { *to++ = *from++; done++;
    case 3:      *to++ = *from++; done++;
    case 2:      *to++ = *from++; done++;
    case 1:      *to++ = *from++; done++;
            } while (--n > 0);
    }
    return done;
}

int main(void)
{
    char dst[12];
    int i, sum, k;
    if (classify(1) != 11 || classify(2) != 10 || classify(3) != 100) return 1;
    if (classify(7) != 99 || classify(-5) != 50 || classify(32) != 50) return 2;
    for (k = 1; k <= 11; k++) {
        /* Clearing dst lets the check on dst[k] catch a character copied too many. */
        for (i = 0; i < 12; i++) dst[i] = 0;
        if (copy(dst, "abcdefghijk", k) != k || dst[k - 1] != 'a' + k - 1 || dst[k] != 0)
            return 3;
    }
    sum = 0;
    for (i = 0; i < 10; i++) {
        switch (i & 3) {
        /* continue belongs to the for loop, so 0, 4 and 8 skip the 20000 below the switch. */
        case 0: continue;
        case 1: sum += 1; break;
        case 2:
            switch (i) {
            case 2: sum += 100; break;
            default: sum += 1000;
            }
            break;
        default: sum += 10;
        }
        sum += 20000;
    }
    /* i = 1, 5, 9: 1 each; 2: 100; 6: 1000; 3, 7: 10 each; 7 times 20000 wraps */
    if (sum != (int)(3 + 100 + 1000 + 20 + 7 * 20000L)) return 4;
    switch (5) {
    case 1: return 5;
    }
    switch (sum) { }
    {
        unsigned u = 65535U;
        switch (u) {
        case 65535U: break;
        default: return 6;
        }
        /* 300 does not fit in a char; 300 - 256 leaves 44. */
        switch ((char)300) {
        case 44: break;
        default: return 7;
        }
    }
    return 0;
}
