/*
 * Serves both sides from bank 4: main calls twice and the interrupt handler calls bump, so the
 * handler can enter this bank while twice is still running.
 */
#pragma bank 4
int bump(int n) {
    return n + 1;
}

long twice(long x) {
    return x * 2;
}
