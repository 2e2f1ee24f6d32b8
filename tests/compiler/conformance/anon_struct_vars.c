/* untagged structures, declarators with structures inline */
struct { int a, b; } one = {1, 2}, two;
int main(void)
{
    struct { char c; int v; } loc[2] = {{'a', 1}, {'b', 2}};
    two.a = one.b;
    if (two.a != 2) return 1;
    if (loc[1].c != 'b' || loc[1].v != 2) return 2;
    return 0;
}
