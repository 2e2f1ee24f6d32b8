/* #if with character constants, hex, shifts, ?: */
#if 'A' == 65
#define OK1 1
#else
#define OK1 0
#endif
#if (0x10 << 2) == 64 && (1 ? 2 : 3) == 2
/* 0x10 << 2 is 64 and the conditional yields 2, so this branch is taken. */
#define OK2 1
#else
#define OK2 0
#endif
/* With 3 the next test holds; UNKNOWN_NAME is not defined here, so #if reads it as 0. */
#define VER 3
#if VER >= 2 || UNKNOWN_NAME
#define OK3 1
#endif
int main(void)
{
    if (!OK1) return 1;
    if (!OK2) return 2;
    if (!OK3) return 3;
    return 0;
}
