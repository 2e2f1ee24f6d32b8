/* Fills a 1024-byte buffer with one value, 60 times with a new value; main gives the sum of
   every 64th byte and the last value. */
char buffer[1024];

void fill(char *to, int count, int value)
{
    while (count > 0) {
        *to = value;
        to++;
        count--;
    }
}

int main()
{
    int round, i, sum;
    display_off();
    for (round = 0; round < 60; round++)
        fill(buffer, 1024, round);
    sum = 0;
    for (i = 0; i < 1024; i = i + 64)
        sum = sum + buffer[i];
    return sum + round;
}
