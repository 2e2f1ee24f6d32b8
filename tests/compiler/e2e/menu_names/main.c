/* A menu of item names, in the shape of a game: names measured and upper-cased, digits counted,
 * counts tested at their edges. The total's low byte, as the host's C computes it. */
void display_off(void);
char names[8][10] = {"potion", "ether", "elixir", "bomb", "key", "map", "rope", "lamp2"};
char line[12];
unsigned char counts[8] = {3, 0, 1, 9, 255, 128, 7, 2};

unsigned char measure(const char *s)
{
    unsigned char n = 0;
    while (*s) { s++; n++; }
    return n;
}

void upper(char *to, const char *from)
{
    char c;
    while ((c = *from++) != 0) {
        if (c >= 'a' && c <= 'z') c -= 32;
        *to++ = c;
    }
    *to = 0;
}

int digits(const char *s)
{
    int n = 0;
    for (; *s; s++)
        if (*s >= '0' && *s <= '9') n++;
    return n;
}

int main(void)
{
    int round, total = 0;
    unsigned char i;
    display_off();
    for (round = 0; round < 100; round++)
        for (i = 0; i < 8; i++) {
            upper(line, names[i]);
            total += measure(line) + digits(names[i]);
            if (counts[i] > 100 || counts[i] == 0) total++;
        }
    return total & 255;
}
