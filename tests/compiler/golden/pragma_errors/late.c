int early;
#pragma bank 1
#pragma save
static int s(void) { return 0; }
static const int table[2] = {1, 2};
int f(void) { return __bank(s) + __bank(table); }
