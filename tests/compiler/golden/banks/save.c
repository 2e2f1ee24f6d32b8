/* #pragma save alone: globals in _SRAM (RAM bank 0), the code where the linker puts it. */
#pragma save
int counter;
int count(void) { return ++counter; }
