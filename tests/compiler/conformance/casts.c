/* casts between integer types and pointers */
int main(void)
{
    int i = 300;
    /* 300 is 0x12C, and its low byte 0x2C is 44. */
    char c = (char)i;
    unsigned char uc = (unsigned char)i;
    int neg = -1;
    long l = (long)neg;
    unsigned long ul = (unsigned long)(unsigned)40000u;
    char *p;
    int arr[2];
    if (c != 44) return 1;
    if (uc != 44) return 2;
    if (l != -1L) return 3;
    if (ul != 40000UL) return 4;
    /* 200 does not fit a signed char and becomes 200 - 256. */
    if ((int)(char)200 != -56) return 5;
    if ((int)(unsigned char)-1 != 255) return 6;
    p = (char *)arr;
    if ((int *)p != arr) return 7;
    /* Counted in chars, one int element is sizeof(int) apart. */
    if ((char *)(arr + 1) - p != sizeof(int)) return 8;
    if ((void *)0 != 0) return 9;
    return 0;
}
