/* null directive, #line, identical redefinition, macros naming macros */
#
#define ONE 1
#define ONE 1
#define G(x) H(x)
#define H(x) ((x) + ONE)
#define NAME G
#line 100
int main(void)
{
    if (__LINE__ != 102) return 1;
    if (G(1) != 2) return 2;
    if (NAME(2) != 3) return 3;
#ifdef NOTHING
#ifdef OTHER
#else
    return 4;
#endif
#else
    if (ONE != 1) return 5;
#endif
    return 0;
}
