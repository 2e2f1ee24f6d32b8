/* main without (void), int implicit returns, unused parameters */
int add(int a, int b) { return a + b; }
int main()
{
    if (add(1, 2) != 3) return 1;
    return 0;
}
