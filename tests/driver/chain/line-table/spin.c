/* Counts in a loop that has no exit, so update never returns and main does not reach its return. */
int count;

void update(void)
{
    for (;;)
        count++;
}

int main(void)
{
    update();
    return 0;
}
