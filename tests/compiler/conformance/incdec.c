/* ++ and -- on variables, pointers, array elements, members */
struct s { int v; char c; };
int main(void)
{
    int i = 5, j;
    int a[3] = {1, 2, 3};
    int *p = a;
    struct s x = {10, 'a'};
    struct s *px = &x;
    char c = 127;
    j = i++; if (j != 5 || i != 6) return 1;
    j = ++i; if (j != 7 || i != 7) return 2;
    j = i--; if (j != 7 || i != 6) return 3;
    j = --i; if (j != 5 || i != 5) return 4;
    a[1]++; if (a[1] != 3) return 5;
    /* This increments the element, not the pointer; p still points at a[0] until the later *p++. */
    ++*p; if (a[0] != 2) return 6;
    (*p)++; if (a[0] != 3) return 7;
    *p++ = 9; if (a[0] != 9 || p != a + 1) return 8;
    /* x and *px are the same object, so v rises twice, from 10 to 12, and c goes from 'a' to 'b'. */
    x.v++; px->v++; ++px->c;
    if (x.v != 12 || x.c != 'b') return 9;
    /* The sum 128 is formed in int, then stored back into a signed 8-bit char as -128. */
    c++;
    if (c != -128) return 10;
    return 0;
}
