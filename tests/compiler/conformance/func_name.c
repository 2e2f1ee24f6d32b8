/* __func__ names the function it stands in */
#include <string.h>
const char *who(void) { return __func__; }
int helper_fn(void) { return sizeof __func__; }
int main(void)
{
    const char *n = __func__;
    if (strcmp(n, "main") != 0) return 1;
    if (strcmp(who(), "who") != 0) return 2;
    if (helper_fn() != 10) return 3;
    if (__func__[1] != 'a') return 4;
    return 0;
}
