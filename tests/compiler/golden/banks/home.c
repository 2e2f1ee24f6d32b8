/* A file kept in bank 0 (_HOME once), its globals in cartridge RAM bank 1. */
#pragma bank 0
#pragma save 1
int best;
static char names[3][4];
const int limit = 99;

int record(int score) {
    static int calls;
    ++calls;
    if (score > best) best = score;
    return __bank(best) + __bank(names) + __bank(limit) + __bank(record);
}
