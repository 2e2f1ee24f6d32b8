/* Recursive Fibonacci: 21891 calls for fib(20) = 6765. */
int fib(int n)
{
    if (n < 2)
        return n;
    return fib(n - 1) + fib(n - 2);
}

int main()
{
    display_off();
    return fib(20);
}
