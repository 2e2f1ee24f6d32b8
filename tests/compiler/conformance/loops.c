/* while, do-while, for with empty parts, break, continue */
int main(void)
{
    int i = 0, n = 0;
    /* continue skips odd values, leaving 2 + 4 + 6 + 8 + 10 = 30. */
    while (i < 10) { i++; if (i % 2) continue; n += i; }
    if (n != 30) return 1;
    i = 0;
    /* The test follows the body, so i steps 3, 6, 9, 12 and stops past 10. */
    do i += 3; while (i < 10);
    if (i != 12) return 2;
    n = 0;
    for (;;) { if (++n == 7) break; }
    if (n != 7) return 3;
    for (i = 0; i < 5;) i++;
    if (i != 5) return 4;
    n = 0;
    for (i = 0; i < 3; i++) {
        int j;
        for (j = 0; j < 3; j++) {
            if (j == 1) continue;
            /* break leaves only the inner loop; rows 0 and 1 each count j = 0 and j = 2, which
               makes 4. */
            if (i == 2) break;
            n++;
        }
    }
    if (n != 4) return 5;
    do { n = 100; } while (0);
    if (n != 100) return 6;
    while (0) return 7;
    return 0;
}
