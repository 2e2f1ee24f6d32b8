/* goto forward and back, into and out of blocks and loops; labels have their own names. */
int main(void)
{
    int n = 0, i = 0, j, found = 0;
    int label = 3;
back:
    n++;
    if (n < 5) goto back;
    if (n != 5) return 1;
    goto forward;
    return 2;
forward:
    for (i = 0; i < 10; i++)
        for (j = 0; j < 10; j++)
            if (i * j == 42) {
                /* Products are tried row by row, so 6 * 7 is the first 42 and found becomes 67.
                   The goto leaves both loops at once, where a break would only end the inner one. */
                found = i * 10 + j;
                goto out;
            }
out:
    if (found != 67) return 3;
    i = 0;
    goto inside;
    {
        int k;
    inside:
        /* The jump to inside passes the declaration of k, so k has storage but no value until this
           store. */
        k = 4;
        i += k;
    }
    if (i != 4) return 4;
label:
    /* The label and the variable are separate names: 3 steps down to 0 with two jumps back. */
    if (--label > 0) goto label;
    if (label != 0) return 5;
    i = 0;
loop:
    {
        i++;
        if (i < 3) goto loop;
    }
    if (i != 3) return 6;
    n = 0;
    for (i = 0; i < 3; i++) {
        if (i == 1) goto next;
        n += 10;
    next:;
    }
    if (n != 20) return 7;
    return 0;
}
