/* Enumerations: values counted on from an explicit one, negative ones, constants in array
 * sizes, cases and constant expressions, a tag declared in a block. */
enum colour { RED, GREEN = 5, BLUE, DARK = -3, DARKER, LAST = BLUE * 2, };
enum { SIZE = 4 };
int table[SIZE + 1];
enum colour paint = BLUE;

int name(enum colour c)
{
    switch (c) {
    case RED: return 'r';
    case GREEN: return 'g';
    case BLUE: return 'b';
    case DARKER: return 'd';
    default: return '?';
    }
}

int main(void)
{
    enum colour c = GREEN;
    int i;
    if (RED != 0 || GREEN != 5 || BLUE != 6 || DARK != -3 || DARKER != -2 || LAST != 12)
        return 1;
    if (sizeof table != 10 || sizeof(enum colour) != sizeof(int)) return 2;
    if (paint != 6 || name(paint) != 'b' || name(c) != 'g' || name(-2) != 'd') return 3;
    c++;
    if (c != BLUE) return 4;
    c = DARK;
    if (c >= 0 || name(c) != '?') return 5;
    {
        enum local { A = 'a', B, C = A + 10 } v = B;
        if (v != 'b' || C != 107) return 6;
        {
            enum { A = 100 };
            if (A != 100) return 7;
        }
        if (A != 'a') return 8;
    }
    for (i = RED; i <= BLUE; i++) table[i & 3] = i;
    if (table[2] != 6) return 9;
    return 0;
}
