/* trailing commas in initialisers and enums, {0} initialisers */
enum e { X, Y, Z, };
int a[] = {1, 2, 3,};
struct s { int p, q; } st = {5, 6,};
struct s zero = {0};
int main(void)
{
    /* Elements without an initialiser of their own are set to zero, even in a local array. */
    int loc[3] = {0};
    struct s ls = {0};
    if (Z != 2) return 1;
    /* The trailing comma adds no element. */
    if (sizeof a / sizeof a[0] != 3) return 2;
    if (st.q != 6) return 3;
    if (zero.p || zero.q) return 4;
    if (loc[2] || ls.q) return 5;
    return 0;
}
