// The first program: text on the GameBoy's screen. Build it with
//     tavrin hello.c
// and run the cartridge cart.gb in an emulator, or headless with gbrun --text cart.gb.
#include <stdio.h>

int main(void) {
    puts("Hello, world!");
    puts("");
    printf("This is C on a\nGameBoy: %d + %d = %d\n", 2, 3, 2 + 3);
    puts("");
    for (int i = 1; i <= 5; i++)
        printf("%d squared is %d\n", i, i * i);
    return 0;
}
