/* exit from a nested call ends the program with its value */
#include <stdlib.h>
void bail(int v) { exit(v); }
int main(void)
{
    bail(0);
    return 3;
}
