/*
 * Five map cells that main, running in bank 2, has copied by passing BANK(row) along with the
 * address.
 */
#pragma bank 4
const unsigned char row[5] = {1, 0, 1, 1, 0};
