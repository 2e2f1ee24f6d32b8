/* loops over unsigned char and char counters */
int main(void)
{
    unsigned char c;
    int n = 0;
    signed char s;
    for (c = 0; c < 255; c++) n++;
    if (n != 255) return 1;
    n = 0;
    for (s = -10; s < 10; s++) n++;
    if (n != 20) return 2;
    c = 250;
    n = 0;
    while (c != 4) { c++; n++; }
    if (n != 10) return 3;
    return 0;
}
