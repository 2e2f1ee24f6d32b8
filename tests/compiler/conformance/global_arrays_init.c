/* global tables of every shape */
const unsigned char bytes[] = {0x00, 0x7F, 0x80, 0xFF};
const signed char sbytes[] = {-1, -128, 127};
const int words[] = {-32768, 32767, -1};
const long longs[] = {-1L, 2147483647L, 65536L};
const char *const msgs[] = {"one", "two"};
const char grid[2][3] = {"ab", "cd"};
int main(void)
{
    /* The elements promote to non-negative int values, so 0x80 compares as 128. */
    if (bytes[2] != 128 || bytes[3] != 255) return 1;
    if (sbytes[1] != -128 || sbytes[0] != -1) return 2;
    /* Written as -32767 - 1 because 32768 on its own does not fit a 16-bit int. */
    if (words[0] != -32767 - 1 || words[2] != -1) return 3;
    if (longs[1] != 2147483647L || longs[2] != 65536L || longs[0] != -1) return 4;
    if (msgs[1][2] != 'o') return 5;
    /* "ab" fills two of the three chars, which leaves its terminator at grid[0][2]. */
    if (grid[1][1] != 'd' || grid[0][2] != 0) return 6;
    return 0;
}
