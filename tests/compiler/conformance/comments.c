// line comments
/* block
   comment */
int main(void)
{
    int a = 1; // trailing
    int b = 2; /* inner */ int c = 3;
    int d = 4 /* between */ + 1;
    /* // not a line comment inside */
    // /* not a block */
    if (a + b + c != 6) return 1;
    if (d != 5) return 2;
    return 0; // done
}
