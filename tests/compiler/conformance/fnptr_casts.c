/* function pointer typedefs, casts and comparisons, void callbacks */
typedef void (*callback)(int *);
typedef int (*getter)(void);
void twice(int *p) { *p *= 2; }
void plus1(int *p) { *p += 1; }
int seven(void) { return 7; }
/* Each callback changes the same int, so order matters: 1 becomes 2, 3, then 6. */
void run(callback *list, int n, int *v) { int i; for (i = 0; i < n; i++) list[i](v); }
int main(void)
{
    callback cbs[3] = {twice, plus1, twice};
    getter g = seven;
    /* Standard C does not define this conversion; the test needs a void pointer to hold a code
       address unchanged. */
    void *raw = (void *)seven;
    int v = 1;
    run(cbs, 3, &v);
    if (v != 6) return 1;
    if (g() != 7) return 2;
    if (((getter)raw)() != 7) return 3;
    if (cbs[0] != twice || cbs[0] == plus1) return 4;
    return 0;
}
