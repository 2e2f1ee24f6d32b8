/* macro arguments with commas in parentheses, empty arguments, recursion guard */
#define FIRST(a, b) a
#define CALL(f, args) f args
#define SELF SELF
#define ADD(a, b) ((a) + (b))
#define ID(x) x
int add3(int a, int b, int c) { return a + b + c; }
int main(void)
{
    int SELF = 3;
    if (FIRST((1, 2), 3) != 2) return 1;
    if (CALL(add3, (1, 2, 3)) != 6) return 2;
    if (SELF != 3) return 3;
    if (ADD(ADD(1, 2), ADD(3, 4)) != 10) return 4;
    if (ID() 5 != 5) return 5;
    return 0;
}
