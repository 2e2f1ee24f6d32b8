/* predefined macros */
int main(void)
{
    const char *f = __FILE__;
    int l = __LINE__;
    /* l holds the physical line of its own declaration. */
    if (l != 5) return 1;
    if (f[0] == 0) return 2;
#ifndef __LINE__
    return 3;
#endif
    return 0;
}
