/* arrays of strings: 2-D char arrays and arrays of pointers compared */
#include <string.h>
char days[3][4] = {"mon", "tue", "wed"};
const char *names[] = {"mon", "tue", "wed"};
int find(const char *d) { int i; for (i = 0; i < 3; i++) if (!strcmp(days[i], d)) return i; return -1; }
int main(void)
{
    int i;
    for (i = 0; i < 3; i++) if (strcmp(days[i], names[i])) return 1;
    if (find("wed") != 2 || find("sun") != -1) return 2;
    days[1][0] = 'T';
    if (strcmp(days[1], "Tue")) return 3;
    if (sizeof days != 12) return 4;
    return 0;
}
