/* switch: fallthrough, default anywhere, nested, negative, char */
int classify(int x)
{
    switch (x) {
    case -1: return 10;
    /* Taken when no case matches, wherever it stands, so 1, 2 and 100 still reach their own labels
       below. */
    default: return 0;
    case 1:
    case 2: return 12;
    case 100: return 100;
    }
}

int count(int n)
{
    int r = 0;
    switch (n) {
    /* 3 enters here and falls through three increments, 2 gets two and 1 gets one; 9 matches
       nothing and leaves r at 0. */
    case 3: r++;
    case 2: r++;
    case 1: r++; break;
    case 0: r = 50;
    }
    return r;
}

int main(void)
{
    char c = 'b';
    int nest = 0;
    if (classify(-1) != 10 || classify(2) != 12 || classify(5) != 0) return 1;
    if (classify(100) != 100) return 2;
    if (count(3) != 3 || count(1) != 1 || count(0) != 50 || count(9) != 0) return 3;
    switch (c) {
    case 'a': return 4;
    case 'b':
        switch (nest) {
        case 0: nest = 7; break;
        default: return 5;
        }
        break;
    }
    if (nest != 7) return 6;
    switch (nest) { }
    /* A switch body may be a single labelled statement; 7 matches no case, so default runs. */
    switch (nest) default: nest = 1;
    if (nest != 1) return 7;
    return 0;
}
