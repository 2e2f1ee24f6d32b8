// What molvex declares by itself, used as programs use it.
#include <gb.h>
#include <stdarg.h>

int last_of(int count, ...) {
    va_list ap;
    int value = 0;
    va_start(ap, count);
    while (count-- > 0) value = va_arg(ap, int);
    va_end(ap);
    return value;
}

void step(void) {}

const unsigned char banks[] = {__bank(step), __bank(banks)};

int main(void) {
    memory[0xFF42] = 3;
    stack[0] = memory[0xFF44];
    return last_of(2, 1, 2) + banks[0] + (sizeof(int) == 2) + (sizeof(char *) == 2) - 2;
}
