/* switch inside loops: break leaves the switch, continue the loop iteration */
int main(void)
{
    int i, evens = 0, odds = 0, other = 0;
    for (i = 0; i < 10; i++) {
        switch (i % 3) {
        case 0: evens++; continue;
        case 1: odds++; break;
        default: other++;
        }
        other += 10;
    }
    if (evens != 4 || odds != 3 || other != 3 + 60) return 1;
    i = 0;
    while (1) {
        switch (i) { case 5: goto out; }
        i++;
    }
out:
    if (i != 5) return 2;
    return 0;
}
