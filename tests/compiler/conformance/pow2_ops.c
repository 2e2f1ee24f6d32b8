/* Products, quotients and remainders by constant powers of two, against the same operations
 * with the divisor in a variable: signed values round toward 0 and keep the dividend's sign,
 * unsigned ones shift; chars promote first; the assignment forms agree. */
int divide(int a, int b) { return a / b; }
int remainder_of(int a, int b) { return a % b; }
unsigned udivide(unsigned a, unsigned b) { return a / b; }
unsigned uremainder(unsigned a, unsigned b) { return a % b; }
/* Some products exceed 16 bits, such as 32767 * 2; the constant form has to keep the same low bits
   as this one. */
int times(int a, int b) { return a * b; }

/* Values on both sides of several powers of two, with both signs, and the two ends of the 16-bit
   range. The last is written as a subtraction because 32768 would be a long. */
const int values[] = {0, 1, -1, 2, -2, 3, -3, 7, -7, 8, -8, 9, -9, 255, -255, 256, -256, 1000,
                      -1000, 12345, -12345, 16383, -16384, 32767, -32767, -32767 - 1};

/* k must be a plain literal, since U is pasted onto it. In the expressions it stays a constant,
   while the functions receive it as a parameter. A bare shift would fail here for negative values:
   -7 / 4 is -1 with remainder -3, but -7 >> 2 is -2. The caller supplies v, u, c, uc and t. */
#define CHECK(k)                                                                        \
    if (v / k != divide(v, k) || v % k != remainder_of(v, k)) return 1;                 \
    if (u / k##U != udivide(u, k) || u % k##U != uremainder(u, k)) return 2;            \
    if (v * k != times(v, k) || k * v != times(k, v) || v * -k != times(v, -k)) return 3; \
    if (c / k != divide(c, k) || c % k != remainder_of(c, k) || uc / k != uc / id(k)) return 4; \
    t = v;                                                                              \
    t /= k;                                                                             \
    if (t != divide(v, k)) return 5;                                                    \
    t = v;                                                                              \
    t %= k;                                                                             \
    if (t != remainder_of(v, k)) return 6;                                              \
    t = v;                                                                              \
    t *= k;                                                                             \
    if (t != times(v, k)) return 7;

/* Passes a constant through a call, so that uc is divided by a variable of type int. */
int id(int v) { return v; }

int main(void)
{
    int i;
    for (i = 0; i < (int)(sizeof values / sizeof values[0]); i++) {
        int v = values[i], t;
        /* Negative values turn into large unsigned ones, -1 into 65535, so the top bit is
           exercised too. */
        unsigned u = v;
        /* The chars keep only the low byte: 255 gives -1 in c and 255 in uc, which then promote
           differently. */
        signed char c = v;
        unsigned char uc = v;
        CHECK(1)
        CHECK(2)
        CHECK(4)
        CHECK(8)
        CHECK(16)
        CHECK(32)
        CHECK(64)
        CHECK(128)
        CHECK(256)
        CHECK(1024)
        CHECK(4096)
        CHECK(16384)
        if (v * 0 != 0 || 0 * v != 0) return 8;
        /* 32768 does not fit a 16-bit int, so this power is tried only with unsigned operands. */
        if (u / 32768U != udivide(u, 32768U) || u % 32768U != uremainder(u, 32768U)) return 9;
        /* A negative divisor flips the quotient's sign but not the remainder's: -7 / -4 is 1,
           remainder -3. */
        if (v / -4 != divide(v, -4) || v % -4 != remainder_of(v, -4)) return 10;
    }
    return 0;
}
