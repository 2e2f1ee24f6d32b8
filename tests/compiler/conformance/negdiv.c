/* signed division truncates toward zero, by constants and variables */
int main(void)
{
    int a = -7, two = 2, m8 = -8;
    long la = -7L;
    if (a / 2 != -3 || a % 2 != -1) return 1;
    if (a / two != -3 || a % two != -1) return 2;
    if (m8 / 4 != -2 || m8 >> 2 != -2) return 3;
    if (-9 / 4 != -2) return 4;
    if (la / 2 != -3 || la % 2 != -1) return 5;
    if (7 / -2 != -3 || 7 % -2 != 1) return 6;
    if (a / 1 != -7 || a / -1 != 7) return 7;
    return 0;
}
