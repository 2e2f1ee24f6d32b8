/* chars compared and tested through pointers, bytes 128-255 among them, signed and unsigned */
char text[6] = {'a', (char)200, (char)128, (char)255, 'z', 0};
/* The same bytes as text, but read as 200, 128 and 255 instead of -56, -128 and -1. */
unsigned char utext[6] = {'a', 200, 128, 255, 'z', 0};
char copied[8];
unsigned char ucopied[8];
char g, h;
unsigned char ug;

int copy(char *to, char *from)
{
    int n;
    n = 0;
    /* The value tested is the one just stored, so the ending zero is copied too but not counted. */
    while ((*to = *from) != 0) {
        to++;
        from++;
        n++;
    }
    return n;
}

int ucopy(unsigned char *to, unsigned char *from)
{
    int n;
    n = 0;
    while ((*to = *from) != 0) {
        to++;
        from++;
        n++;
    }
    return n;
}

/* Both chars widen to int before the subtraction, so the result can run from -255 to 255. */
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

int ucompare(unsigned char *a, unsigned char *b)
{
    while (*a == *b) {
        if (!*a)
            return 0;
        a++;
        b++;
    }
    return *a - *b;
}

/* a char and an unsigned char of the same byte differ once widened */
int mixed(char *a, unsigned char *b)
{
    /* Byte 255 widens to -1 on the left and to 255 on the right, while 'a' is equal on both sides. */
    if (*a == *b)
        return 1;
    return 0;
}

int differ(char *a, char *b)
{
    if (*a != *b)
        return 1;
    return 0;
}

int length(char *s)
{
    char *p;
    p = s;
    while (*p)
        p++;
    return p - s;
}

int main(void)
{
    if (copy(copied, text) != 5) return 1;
    if (compare(copied, text) != 0) return 2;
    if (copied[3] != -1 || copied[1] != -56) return 3;
    if (ucopy(ucopied, utext) != 5) return 4;
    if (ucompare(ucopied, utext) != 0) return 5;
    if (ucopied[3] != 255) return 6;
    copied[2] = 127;
    /* The signed bytes are 127 and -128, and 127 - -128 is 255. */
    if (compare(copied, text) != 255) return 7;
    if (compare(text, copied) != -255) return 8;
    ucopied[2] = 127;
    /* The same bytes unsigned are 127 and 128, so the order is reversed. */
    if (ucompare(ucopied, utext) != -1) return 9;
    if (mixed(text + 3, utext + 3)) return 10;
    if (!mixed(text, utext)) return 11;
    if (differ(text + 1, text + 1)) return 12;
    if (!differ(text + 1, text + 2)) return 13;
    if (length(text) != 5 || length(text + 3) != 2 || length(text + 5) != 0) return 14;
    g = -128;
    /* 128 wraps to -128 in a signed char, so h equals g, whereas ug stays 128. */
    h = 128;
    ug = 128;
    if (g != h) return 15;
    if (g == ug) return 16;
    if (!g || !ug) return 17;
    g = 0;
    if (g) return 18;
    return 0;
}
