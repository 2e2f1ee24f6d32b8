/* typedef names for arrays, pointers to functions and structures, typedefs of typedefs,
 * const typedefs, and a block's own typedef hiding an outer one. */
typedef int Row[3];
typedef Row Grid[2];
/* The member has to say struct node, because the name Node does not exist until the declaration
   ends. */
typedef struct node { int v; struct node *next; } Node, *NodePtr;
typedef int (*BinOp)(int, int);
typedef unsigned char Byte;
typedef Byte Bytes4[4];
typedef const char *Text;
typedef int Unary(int);

int add(int a, int b) { return a + b; }
int mul(int a, int b) { return a * b; }
int twice(int a) { return 2 * a; }
/* Unary is a function type, so this declares a function; the definition must still spell out its
   parameter. */
Unary negate;
int negate(int a) { return -a; }

int apply(Unary *f, int v) { return f(v); }

Grid g = {{1, 2, 3}, {4, 5, 6}};

int main(void)
{
    Row r = {7, 8, 9};
    /* n2 comes first so that the initialiser of n1 can take its address. */
    Node n2 = {2, 0}, n1 = {1, &n2};
    NodePtr p = &n1;
    BinOp ops[2] = {add, mul};
    Bytes4 b = {250, 251, 252, 253};
    Text t = "text";
    int s = 0;
    if (sizeof(Row) != 6 || sizeof(Grid) != 12 || sizeof g[1] != 6) return 1;
    if (g[1][2] != 6 || r[2] != 9) return 2;
    /* Follows n1 to n2 and stops at the null next, adding 1 + 2. */
    for (; p; p = p->next) s += p->v;
    if (s != 3) return 3;
    if (ops[0](3, 4) != 7 || ops[1](3, 4) != 12) return 4;
    /* The addition is done in int, so 253 + 1 is 254. */
    if (sizeof b != 4 || b[3] + 1 != 254) return 5;
    if (t[1] != 'e' || sizeof(Text) != 2) return 6;
    if (apply(twice, 5) != 10 || apply(negate, 5) != -5) return 7;
    {
        typedef long Row;
        /* Row is long here, so 100000 fits; past the block it means three ints again. */
        Row big = 100000;
        if (sizeof(Row) != 4 || big / 10 != 10000) return 8;
    }
    if (sizeof(Row) != 6) return 9;
    {
        Byte x = 255;
        /* 256 does not fit in a Byte, so 0 is stored. */
        x++;
        if (x != 0) return 10;
    }
    return 0;
}
