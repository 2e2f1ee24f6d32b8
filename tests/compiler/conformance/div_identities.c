/* Division and remainder over a table of signs and sizes: (a / b) * b + a % b == a, the
 * quotient rounded toward 0, the remainder with the dividend's sign; the same for unsigned
 * ints and for longs. Shifts at their edges. */
const int nums[] = {0, 1, -1, 7, -7, 100, -100, 32767, -32767, -32767 - 1, 255, -256};
const int dens[] = {1, -1, 2, -2, 3, -3, 7, -7, 16, -16, 255, 32767, -32767 - 1};

int main(void)
{
    int i, j;
    for (i = 0; i < (int)(sizeof nums / sizeof nums[0]); i++) {
        for (j = 0; j < (int)(sizeof dens / sizeof dens[0]); j++) {
            int a = nums[i], b = dens[j];
            long la = a * 100003L, lb = b * 3L;
            unsigned ua = a, ub = b;
            if (a == -32768 && b == -1) continue;
            if ((a / b) * b + a % b != a) return 1;
            if (a % b != 0 && (a % b < 0) != (a < 0)) return 2;
            if ((a / b < 0 && (a < 0) == (b < 0)) || (a / b > 0 && (a < 0) != (b < 0))) return 3;
            if ((ua / ub) * ub + ua % ub != ua || ua % ub >= ub) return 4;
            if ((la / lb) * lb + la % lb != la) return 5;
            if (la % lb != 0 && (la % lb < 0) != (la < 0)) return 6;
        }
    }
    {
        int m = -1, k;
        unsigned u = 0x8000U;
        long l = 1;
        if ((m >> 15) != -1 || (m << 15) != -32768 || (u >> 15) != 1 || (u << 1) != 0) return 7;
        for (k = 0; k < 16; k++)
            if (((1U << k) >> k) != 1 || ((-32768 >> k) >> (15 - k)) != -1) return 8;
        for (k = 0; k < 32; k++)
            if (((l << k) >> k) != 1 && k != 31) return 9;
        if ((l << 31) >= 0 || ((unsigned long)(l << 31) >> 31) != 1) return 10;
    }
    return 0;
}
