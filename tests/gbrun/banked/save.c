/* Globals in battery-backed cartridge RAM. */
#pragma save

unsigned char signature;
unsigned char starts;
