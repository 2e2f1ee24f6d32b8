/* scopes: nested blocks, shadowing globals, same names in sibling blocks */
int x = 1;
int get(void) { return x; }
int main(void)
{
    int r = 0;
    {
        int x = 2;
        r += x;
        {
            int x = 3;
            r += x;
        }
        r += x;
    }
    {
        char x = 4;
        r += x;
    }
    r += x + get();
    if (r != 2 + 3 + 2 + 4 + 1 + 1) return 1;
    return 0;
}
