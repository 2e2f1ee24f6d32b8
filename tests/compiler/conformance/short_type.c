/* short and its spellings */
short s = -2;
/* 65535 is the top of a 16-bit unsigned short. */
unsigned short us = 65535u;
short int si = 7;
signed short ss = -7;
int main(void)
{
    long int li = 5;
    unsigned long int uli = 6;
    signed int sgn = -1;
    signed sg = -2;
    unsigned int ui = 3;
    /* us promotes to int, or to unsigned where int is no wider than short; 65535 compares equal
       either way. */
    if (s != -2 || us != 65535u) return 1;
    if (si + ss != 0) return 2;
    if (li + uli != 11) return 3;
    if (sgn + sg != -3 || ui != 3) return 4;
    if (sizeof(short) > sizeof(long)) return 5;
    return 0;
}
