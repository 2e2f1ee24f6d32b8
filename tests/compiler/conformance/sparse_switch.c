/* switch with sparse, large and negative case values, goto into the switch's cases' code */
int map(int x)
{
    switch (x) {
    case -32768: return 1;
    case 32767: return 2;
    case 1000: return 3;
    case 0x4000: return 4;
    case -5: return 5;
    }
    return 0;
}
int main(void)
{
    int n = 0;
    if (map(-32767 - 1) != 1 || map(32767) != 2 || map(1000) != 3) return 1;
    if (map(16384) != 4 || map(-5) != 5 || map(7) != 0) return 2;
    switch (n) {
    case 0:
        n = 10;
        goto tail;
    case 1:
    tail:
        n++;
        break;
    }
    if (n != 11) return 3;
    return 0;
}
