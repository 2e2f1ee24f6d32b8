/* __builtin_LINE() is the line it stands on: in the text, in a macro's body (where __LINE__
 * gives 1), in an argument, and on the later line of an expression over two. main returns
 * the number of the first check that fails. */
#define HERE __builtin_LINE()
#define AT(x) (x)

int where(int line)
{
    return line;
}

int main(void)
{
    if (__builtin_LINE() != 14) return 1;
    if (HERE != 15) return 2;
    if (AT(__builtin_LINE()) != 16) return 3;
    if (where(1) +
        __builtin_LINE() != 1 + 18) return 4;
    if (sizeof(__builtin_LINE()) != 2) return 5;
    return 0;
}
