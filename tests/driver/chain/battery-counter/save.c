/* What the cartridge keeps between runs: in battery-backed RAM. */
#pragma save
unsigned char mark;
unsigned starts;
