/* unions: shared storage, size, in structures */
union word { unsigned int w; unsigned char b[2]; };
struct tagged { int kind; union { int i; char c; } u; };

int main(void)
{
    union word x;
    struct tagged t;
    /* Clears the whole word first, as only b[0] is written next. */
    x.w = 0;
    x.b[0] = 0x34;
    /* Expects b[0] to be the low byte, as on a little-endian target. */
    if ((x.w & 0xFF) != 0x34) return 1;
    if (sizeof(union word) < sizeof(unsigned int)) return 2;
    t.kind = 1;
    t.u.i = 77;
    if (t.u.i != 77) return 3;
    t.u.c = 5;
    if (t.u.c != 5) return 4;
    /* The members overlap, so the int alone sets the size. */
    if (sizeof t.u != sizeof(int)) return 5;
    return 0;
}
