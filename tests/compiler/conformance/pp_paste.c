/* ## forming names, numbers and through other macros */
#define GLUE(a, b) a##b
/* The extra level expands PREFIX to my_ before pasting; GLUE alone would form PREFIXval. */
#define XGLUE(a, b) GLUE(a, b)
#define PREFIX my_
#define DECL(n) int GLUE(var_, n) = n
DECL(1);
DECL(22);
int my_val = 5;
int main(void)
{
    if (var_1 != 1 || var_22 != 22) return 1;
    if (XGLUE(PREFIX, val) != 5) return 2;
    /* The pieces join into the single token 0x10, which is 16. */
    if (GLUE(0x, 10) != 16) return 3;
    if (GLUE(1, 0L) != 10L) return 4;
    return 0;
}
