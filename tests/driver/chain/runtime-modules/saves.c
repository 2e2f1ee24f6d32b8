#include <gb.h>

/* A game's save: cartridge RAM unlocked, its bank chosen, locked again. */
int main(void)
{
    ram_enable();
    set_ram_bank(0);
    ram_disable();
    return 0;
}
