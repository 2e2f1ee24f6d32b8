/* The vertical blank's handler, in bank 3; it calls into bank 4 each time. */
#pragma bank 3
int bump(int n);

volatile int ticks;

void tick(void) {
    ticks = bump(ticks);
}
