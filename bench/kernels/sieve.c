/* Sieve of Eratosthenes over 4096 numbers, run ten times; main gives the count of primes. */
char flags[4096];

int sieve()
{
    int i, k, count;
    for (i = 0; i < 4096; i++)
        flags[i] = 1;
    count = 0;
    for (i = 2; i < 4096; i++) {
        if (flags[i]) {
            count++;
            for (k = i + i; k < 4096; k += i)
                flags[k] = 0;
        }
    }
    return count;
}

int main()
{
    int round, count;
    display_off();
    for (round = 0; round < 10; round++)
        count = sieve();
    return count;
}
