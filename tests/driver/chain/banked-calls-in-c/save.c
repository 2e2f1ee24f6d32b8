/*
 * Places saved in cartridge RAM bank 1, so main enables that RAM and selects the bank before
 * touching it.
 */
#pragma save 1
int saved;
