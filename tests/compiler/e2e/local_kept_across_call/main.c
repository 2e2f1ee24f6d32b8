/* A local that -O keeps in BC, stored from a call's value: saved around the call into its own
 * slot, not onto the return address (which sent the function back to nowhere). */
const char *at;
int expr(void);

int primary(void)
{
    int v = 0;
    if (*at == '(') {
        at++;
        v = expr();
        at++;
        return v;
    }
    while (*at >= '0' && *at <= '9') v = v * 10 + *at++ - '0';
    return v;
}

int expr(void) { return primary(); }

int main(void)
{
    at = "((42))";
    if (expr() != 42 || *at != 0) return 1;
    at = "7";
    if (expr() != 7) return 2;
    return 0;
}
