/* Enters update() and stays there counting, so main does not reach its return. */
int count;

void update()
{
    for (;;) count++;
}

int main()
{
    update();
    return 0;
}
