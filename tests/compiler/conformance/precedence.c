/* Operators and their precedence and grouping: the binary operators' levels, right-to-left
 * assignment and conditional, unary before binary. */
int main(void)
{
    int a = 6, b = 3, c = 2, d, e;
    unsigned u = 5;
    if ((a & b == 3) != 0) return 1;        /* & below == */
    if ((a & b) != 2) return 2;
    if (1 << 2 + 1 != 8) return 3;          /* + above << */
    /* & binds tighter than ^, and ^ tighter than |. */
    if ((a | b ^ c & 7) != (a | (b ^ (c & 7)))) return 4;
    if (a - b - c != 1 || a / b / c != 1 || a % 4 * 3 != 6) return 5;
    if (-a * b != -18 || - -a != 6 || (~a & 7) != 1) return 6;
    if (!a + 1 != 1 || !!a != 1) return 7;
    if (a > b > c) return 8;                /* (a > b) is 1, 1 > 2 is 0 */
    if ((a < b < c) != 1) return 9;
    d = e = a;
    if (d != 6 || e != 6) return 10;
    d = a > b ? a > 10 ? 1 : 2 : 3;
    if (d != 2) return 11;
    d = a < b ? 1 : c ? 4 : 5;
    if (d != 4) return 12;
    d = 10;
    /* Assignment groups from the right: e becomes 4 first, then d is 10 - 4. */
    d -= e -= 2;
    if (d != 6 || e != 4) return 13;
    /* Adds the old a, 6, to the new b, 4; the next subtraction takes the old a, 7, less the new b,
       3, and so restores both. */
    d = a++ + ++b;
    if (d != 10 || a != 7 || b != 4) return 14;
    d = a-- - --b;
    if (d != 4 || a != 6 || b != 3) return 15;
    if ((a && b || 0) != 1 || (0 && a || b) != 1 || (0 || 0 && 1) != 0) return 16;
    if (a == 6 && b == 3 ? 0 : 1) return 17;
    /* sizeof applies to a alone, 2 + 1; taking in the whole sum would give 2. */
    if (sizeof a + 1 != 3) return 18;
    /* Unsigned negation wraps modulo 65536, so -5 becomes 65531 and is never below 0. */
    if (-u != 65531U || -u < 0) return 19;
    if ((a += 2) * 2 != 16 || a != 8) return 20;
    e = (d = 3, d + 4);
    if (e != 7 || d != 3) return 21;
    if ((a ^ a) != 0 || (a >> 1 << 1) != 8 || (7 >> 1 << 1) != 6) return 22;
    /* == and != share one level and group from the left: 3 == 3 is 1, 1 != 0 is 1, and 1 != 1 is
       0. */
    if (1 + 2 == 3 != 0 != 1) return 23;
    return 0;
}
