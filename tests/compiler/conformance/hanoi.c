/* recursion with several parameters */
int moves;
void hanoi(int n, int from, int to, int via)
{
    if (n == 0) return;
    hanoi(n - 1, from, via, to);
    /* One count per disc moved: n discs take 2^n - 1 moves, so 8 give 255. */
    moves++;
    hanoi(n - 1, via, to, from);
}
int main(void)
{
    hanoi(8, 1, 3, 2);
    if (moves != 255) return 1;
    return 0;
}
