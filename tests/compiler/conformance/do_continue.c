/* continue in do-while goes to the condition */
int main(void)
{
    int i = 0, n = 0;
    do {
        i++;
        if (i & 1) continue;
        n++;
    } while (i < 10);
    if (n != 5 || i != 10) return 1;
    return 0;
}
