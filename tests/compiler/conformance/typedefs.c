/* typedef of scalars, pointers, structures, arrays, function pointers */
typedef unsigned char byte;
typedef int *intp;
/* The tag and the typedef name do not clash. The member must say struct node because the typedef
   name is not yet declared there. */
typedef struct node { int v; struct node *next; } node;
typedef int triple[3];
typedef int (*binop)(int, int);

int plus(int a, int b) { return a + b; }

int main(void)
{
    byte b = 255;
    int x = 4;
    intp p = &x;
    node n1, n2;
    triple t = {1, 2, 3};
    binop f = plus;
    /* 255 + 1 does not fit in 8 bits and wraps to 0. */
    b++;
    if (b != 0) return 1;
    if (*p != 4) return 2;
    n1.v = 1; n1.next = &n2; n2.v = 2; n2.next = 0;
    if (n1.next->v != 2 || n1.next->next) return 3;
    if (sizeof t != 3 * sizeof(int) || t[2] != 3) return 4;
    if (f(2, 3) != 5) return 5;
    {
        typedef char byte;  /* shadowing in a block */
        byte c = -1;
        /* Relies on plain char being signed; the outer unsigned byte would hold 255 here. */
        if (c >= 0) return 6;
    }
    return 0;
}
