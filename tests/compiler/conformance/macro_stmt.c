/* statement-like macros with do-while(0) */
#define SWAP(a, b) do { int t_ = (a); (a) = (b); (b) = t_; } while (0)
#define CHECK(c, n) if (!(c)) return n
#define INC(x) ((x)++)
int main(void)
{
    int x = 1, y = 2;
    /* The do-while wrapper makes SWAP one statement, so the semicolon ends it and else still pairs
       with this if. */
    if (x < y) SWAP(x, y); else return 9;
    CHECK(x == 2 && y == 1, 1);
    INC(x);
    CHECK(x == 3, 2);
    return 0;
}
