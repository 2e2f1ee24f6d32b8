/* enumerations: values, explicit, negative, in switch, as type */
enum color { RED, GREEN, BLUE };
/* Counting goes on from the last explicit value, so B is 6 and D is -1. */
enum { A = 5, B, C = -2, D };
typedef enum { OFF, ON } state;

int pick(enum color c)
{
    switch (c) {
    case RED: return 1;
    case GREEN: return 2;
    case BLUE: return 3;
    }
    /* Reached only for a value that none of the labels names. */
    return 0;
}

int main(void)
{
    enum color c = BLUE;
    state s = ON;
    if (RED != 0 || GREEN != 1 || BLUE != 2) return 1;
    if (B != 6 || C != -2 || D != -1) return 2;
    if (pick(c) != 3 || pick(GREEN) != 2) return 3;
    if (s != 1) return 4;
    /* C lets an implementation choose a smaller type; this test demands int. */
    if (sizeof(enum color) != sizeof(int)) return 5;
    return 0;
}
