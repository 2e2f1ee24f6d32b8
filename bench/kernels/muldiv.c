/* Multiplications, divisions and remainders of signed ints over a grid of operands; main gives
   the sum of all the results. */
int main()
{
    int i, j;
    unsigned sum;
    display_off();
    sum = 0;
    for (i = -300; i < 300; i = i + 7)
        for (j = 1; j < 100; j = j + 7) {
            sum = sum + i * j;
            sum = sum + i / j;
            sum = sum + i % j;
        }
    return sum;
}
