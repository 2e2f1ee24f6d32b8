/* Counts its own starts in cartridge RAM; the count is main's value. */
#include <gb.h>
#include <stdio.h>

#define MARK 0x5A /* set once the count is there: fresh RAM holds anything */

extern unsigned char mark;
extern unsigned starts;

int main(void) {
    unsigned n;
    ram_enable();
    if (mark != MARK) {
        mark = MARK;
        starts = 0;
    }
    n = ++starts;
    ram_disable();
    printf("START %u\n", n);
    return n;
}
