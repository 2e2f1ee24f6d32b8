/* NULL pointers in conditions */
#include <stdio.h>
/* The NULL entry ends the walk in main; without it the loop would run past the array. */
char *names[] = {"a", "bb", "ccc", NULL};
int main(void)
{
    char **p;
    int n = 0;
    int *ip = NULL;
    for (p = names; *p; p++) n++;
    if (n != 3) return 1;
    if (ip) return 2;
    if (!(!ip)) return 3;
    if (ip != NULL) return 4;
    ip = &n;
    if (ip == NULL || !ip) return 5;
    return 0;
}
