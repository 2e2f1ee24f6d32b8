/* unary operators in combination */
int main(void)
{
    int a = 5;
    int *p = &a;
    unsigned u = 1;
    if (+a != 5 || -+a != -5 || +-a != -5) return 1;
    /* The space keeps the two minus signs from being read as one -- operator. */
    if (- -a != 5 || ~~a != 5 || !!a != 1) return 2;
    if (-*p != -5 || *&a != 5) return 3;
    /* Expects a 16-bit unsigned, where ~1 is 0xFFFE. */
    if (~u != 0xFFFE) return 4;
    if (-(-32767) != 32767) return 5;
    if (+'a' != 97) return 6;
    return 0;
}
