/* compound assignment operators */
int main(void)
{
    int a = 10;
    unsigned u = 0xF0;
    char c = 100;
    int arr[3] = {1, 2, 3};
    int *p = arr;
    a += 5; if (a != 15) return 1;
    a -= 3; if (a != 12) return 2;
    a *= 2; if (a != 24) return 3;
    a /= 5; if (a != 4) return 4;
    a %= 3; if (a != 1) return 5;
    a <<= 4; if (a != 16) return 6;
    a >>= 2; if (a != 4) return 7;
    u &= 0x3C; if (u != 0x30) return 8;
    u |= 0x01; if (u != 0x31) return 9;
    /* 0x31 with its low eight bits flipped is 0xCE. */
    u ^= 0xFF; if (u != 0xCE) return 10;
    /* The sum 200 is made in int, then wraps to -56 when stored. */
    c += 100; if (c != -56) return 11;
    /* Moves by two elements, not two bytes. */
    p += 2; if (*p != 3) return 12;
    p -= 1; if (*p != 2) return 13;
    /* The right side runs first: arr[2] becomes 6, then arr[0] is 1 + 6. */
    arr[0] += arr[2] *= 2;
    if (arr[0] != 7 || arr[2] != 6) return 14;
    return 0;
}
