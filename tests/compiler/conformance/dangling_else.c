/* if-else chains and dangling else */
int grade(int s)
{
    if (s >= 90) return 4;
    else if (s >= 80) return 3;
    else if (s >= 70) return 2;
    else return 0;
}
int main(void)
{
    int r = 0;
    /* The else belongs to the nearest if, the one testing 0, so r becomes 2 despite the outer
       condition. */
    if (1)
        if (0) r = 1;
        else r = 2;
    if (r != 2) return 1;
    if (grade(95) != 4 || grade(85) != 3 || grade(10) != 0) return 2;
    return 0;
}
