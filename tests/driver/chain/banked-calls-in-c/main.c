/* Calls across ROM banks from C and assembly: direct, through pointers to functions of
 * another bank (static ones among them, whose address their own file takes), with a long
 * result; the banks __bank and bank() give; globals in cartridge RAM bank 1. */
#include <gb.h>
#include <stdio.h>
int apply(int i, int x);
int (*pick(int i))(int);
int sq(int i);
int triple(int x);
long big(int x);
int dbl(int x);
int glue_twice(int x);
int glue_bank_of(int which);
int main();
extern const int squares[];
extern int saved;
const unsigned char where[] = {__bank(dbl), __bank(triple), __bank(main), __bank(saved)};
int main() {
    int (*f)(int) = pick(1);
    if (apply(0, 5) != 6 || apply(1, 5) != 10) return 1;
    if (f(21) != 42 || pick(0)(1) != 2) return 2;
    if (sq(3) != 9 || triple(7) != 21) return 3;
    if (big(3) != 300000L) return 4;
    if (__bank(dbl) != 2 || __bank(triple) != 3 || __bank(squares) != 2) return 5;
    if (__bank(main) != where[2] || __bank(main) == 0 || __bank(saved) != 1) return 6;
    if (where[0] != 2 || where[1] != 3 || where[3] != 1) return 7;
    if (glue_twice(8) != 16 || glue_bank_of(0) != 2 || glue_bank_of(1) != 4) return 8;
    ram_enable();
    set_ram_bank(__bank(saved));
    saved = 1234;
    if (saved != 1234) return 9;
    ram_disable();
    puts("BANKS OK");
    return 0;
}
