/* Bubble sort of 100 ints, filled anew for each of 4 rounds; main gives a sum of the sorted
   values weighted by their place, or 1 if they are out of order. */
int data[100];

void fill(unsigned seed)
{
    int i;
    for (i = 0; i < 100; i++) {
        seed = seed + 20011;
        data[i] = seed;
    }
}

void sort()
{
    int i, j, t;
    for (i = 99; i > 0; i--)
        for (j = 0; j < i; j++)
            if (data[j] > data[j + 1]) {
                t = data[j];
                data[j] = data[j + 1];
                data[j + 1] = t;
            }
}

int main()
{
    int round, i;
    unsigned sum;
    display_off();
    for (round = 0; round < 4; round++) {
        fill(round);
        sort();
    }
    sum = 0;
    for (i = 0; i < 99; i++) {
        if (data[i] > data[i + 1])
            return 1;
        sum = sum + (data[i] ^ i);
    }
    return sum;
}
