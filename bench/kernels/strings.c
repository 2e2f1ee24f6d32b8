/* A string copy and compare loop, written in C rather than taken from the library. */
char copy_buffer[64];

int copy(char *to, char *from)
{
    while ((*to = *from) != 0) {
        to++;
        from++;
    }
    return 0;
}

int compare(char *a, char *b)
{
    while (*a == *b) {
        if (*a == 0)
            return 0;
        a++;
        b++;
    }
    return *a - *b;
}

int main()
{
    int round, same;
    char *text;
    display_off();
    text = "The quick brown fox jumps over the lazy dog";
    same = 0;
    for (round = 0; round < 500; round++) {
        copy(copy_buffer, text);
        if (compare(copy_buffer, text) == 0)
            same++;
        copy_buffer[round & 31] = '#';
        if (compare(copy_buffer, text) != 0)
            same++;
    }
    return same;
}
