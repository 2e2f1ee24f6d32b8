/* Names in nested scopes: a block's name hides the outer one until the block ends, statics
 * keep their values, tags and typedef names of a block are its own. */
int x = 1;
static int y = 2;

int counter(void)
{
    static int n;
    return ++n;
}

int other(void)
{
    static int n = 10;
    return n++;
}

int outer_x(void) { return x; }

int main(void)
{
    int r = 0;
    if (x != 1) return 1;
    {
        int x = 5;
        if (x != 5) return 2;
        {
            int x = x == 5;
            x += 10;
            if (x != 10 && x != 11) return 3;
        }
        if (x != 5) return 4;
        if (outer_x() != 1) return 5;
    }
    if (x != 1) return 6;
    for (int x = 0; x < 3; x++) r += x;
    if (r != 3 || x != 1) return 7;
    if (counter() != 1 || counter() != 2 || other() != 10 || counter() != 3 || other() != 11)
        return 8;
    {
        extern int y;
        if (y != 2) return 9;
    }
    {
        struct s { int a; } v = {7};
        {
            struct s { char b[3]; } w;
            if (sizeof w != 3) return 10;
        }
        if (sizeof v != 2 || v.a != 7) return 11;
    }
    {
        typedef long T;
        T big = 70000;
        if (sizeof(T) != 4 || big != 70000L) return 12;
        {
            typedef char T;
            if (sizeof(T) != 1) return 13;
        }
    }
    {
        int i;
        for (i = 0; i < 2; i++) {
            int fresh = 3;
            fresh += i;
            if (fresh != 3 + i) return 14;
        }
    }
    return 0;
}
