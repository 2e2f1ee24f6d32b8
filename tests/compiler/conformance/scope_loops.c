/* for-loop declarations hide outer names and end with the loop */
int i = 100;
int main(void)
{
    int total = 0;
    for (int i = 0; i < 3; i++)
        for (int i = 10; i < 12; i++) total += i;
    if (total != 3 * 21) return 1;
    if (i != 100) return 2;
    {
        int i = 1;
        for (int j = i; j < 3; j++) {
            int i = j * 2;
            total += i;
        }
        if (i != 1) return 3;
    }
    if (total != 63 + 2 + 4) return 4;
    return 0;
}
