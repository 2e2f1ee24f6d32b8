/* static locals keep values, file-scope static, extern declarations */
extern int shared;
int shared = 3;
static int hidden = 1;

int next(void) { static int n; return ++n; }
int next10(void) { static int n = 10; n += 10; return n; }

int main(void)
{
    extern int shared;
    next(); next();
    if (next() != 3) return 1;
    next10();
    if (next10() != 30) return 2;
    if (shared + hidden != 4) return 3;
    return 0;
}
