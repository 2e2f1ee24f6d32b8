/* declarations after statements, in for, in inner blocks, shadowing */
int main(void)
{
    int total = 0;
    total += 1;
    int a = total + 1;
    for (int i = 0; i < 3; i++) total += i;
    int i = 100;
    {
        int i = 5;
        total += i;
    }
    if (a != 2) return 1;
    if (total != 9) return 2;
    if (i != 100) return 3;
    for (int j = 0, k = 10; j < k; j += 5) total++;
    if (total != 11) return 4;
    return 0;
}
