/* Calls functions whose declarations fix their parameters, end in an ellipsis or leave the
   parentheses empty, both directly and through pointers. */
int add(int x, int y);
int total(int n, ...);
int unknown();
int none(void);
int (*known)(int);
int (*listed)(int, ...);
int (*open_ended)();

int calls(int v)
{
    int r;
    r = add(v, 2);
    r = r + none();
    r = r + total(2, v, r);
    r = r + unknown(v);
    r = r + known(v);
    r = r + listed(1, v);
    r = r + open_ended(v);
    return r + later(v);
}

int defined()
{
    return 1;
}

int after(void)
{
    /* Empty parentheses in the definition mean no parameters, though before C23 they give no
       prototype. */
    return defined();
}
