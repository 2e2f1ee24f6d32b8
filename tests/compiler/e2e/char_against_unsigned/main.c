/* A signed char compared with an unsigned constant: C converts both to unsigned, so a negative
 * char lies above every constant of a byte; -O compares such operands in 8 bits only when the
 * comparison keeps the sign (it made -96 >= 127U false). */
signed char values[4] = {-96, -1, 5, 127};

int main(void)
{
    int i, above = 0, below = 0, signed_above = 0;
    for (i = 0; i < 4; i++) {
        signed char c = values[i];
        above += (c >= 127U) + (c > 100U) + (c != 5U);
        below += (c < 127U) + (c <= 5U) + (c == 5U);
        signed_above += (c >= 127) + (c > 100) + (c < 6);
    }
    if (values[0] < 127U || values[1] <= 5U || !(values[0] > 126U)) return 1;
    /* -96: 3; -1: 3; 5: 0; 127: 3 */
    if (above != 9) return 2;
    /* -96: 0; -1: 0; 5: 3; 127: 0 */
    if (below != 3) return 3;
    /* -96: 1; -1: 1; 5: 1; 127: 2 */
    if (signed_above != 5) return 4;
    return 0;
}
