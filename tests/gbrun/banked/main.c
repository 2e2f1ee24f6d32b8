/* Counts its starts in cartridge RAM, which starts as FF: the signature marks a count begun.
   Ends with the count, after a call into bank 3; the third start spins there instead. */
#include <gb.h>

extern unsigned char signature;
extern unsigned char starts;
int far_value(void);
void spin(void);

int main(void) {
    int count;
    ram_enable();
    if (signature != 0x5A) {
        signature = 0x5A;
        starts = 0;
    }
    count = ++starts;
    ram_disable();
    if (far_value() != 40) return 100;
    if (count == 3) spin();
    return count;
}
