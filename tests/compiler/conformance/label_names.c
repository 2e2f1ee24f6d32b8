/* labels share names with variables in another namespace; struct tags too */
struct x { int x; };
int main(void)
{
    struct x x;
    x.x = 1;
    goto x;
    return 1;
x:
    if (x.x != 1) return 2;
    return 0;
}
