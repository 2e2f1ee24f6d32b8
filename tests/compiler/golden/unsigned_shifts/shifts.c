/* Multiplies, divides and takes remainders by constants, most of them powers of two, on unsigned,
   char, int and long operands. */
unsigned u;
unsigned char c;
int i;
unsigned *p;
long l;
unsigned long ul;

int main()
{
    u = u / 8;
    u = u % 128;
    u = 4 * u;
    u = u * 4;
    /* The unsigned 2u converts i first: with 16-bit ints -2 becomes 65534, and the result is
       32767. */
    u = i / 2u;
    u = u / 0x8000;
    u = u % 0x1000;
    u = u * 256;
    u = u / 256;
    u = u / 32;
    u = u / 4096;
    u *= 8;
    *p /= 4;
    *p %= 16;
    i = c / 4;
    i = c % 4;
    i = c / 16;
    i = c / 64;
    i = c / 256;
    i = c % 256;
    i = 4u * i;
    i = u * -1;
    /* Signed division truncates towards zero in C99, so -1 / 8 is 0, where an arithmetic shift
       right would give -1. */
    i = i / 8;
    i = i * 4;
    i = u / 6;
    i = u % 0;
    l = l * 4;
    l = 65536L * i;
    l *= 0x100;
    ul = ul / 0x10000;
    ul = ul / 2;
    ul = ul % 256;
    ul %= 0x1000000;
    l = l / 4;
    return 0;
}
