/* Returns 42, multiplying a local variable by a constant at exit. */
int main(void)
{
    int x = 6;
    return x * 7;
}
