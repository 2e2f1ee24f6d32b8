/* Doubles x through the local y, which keeps the sum and the return on separate lines; 2 gives 4. */
int twice(int x) {
    int y;
    y = x + x;
    return y;
}
