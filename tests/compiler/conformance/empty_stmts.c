/* empty statements, empty bodies, labels at block end */
int main(void)
{
    int i;
    ;
    for (i = 0; i < 5; i++);
    if (i != 5) return 1;
    while (i-- > 0);
    if (i != -1) return 2;
    if (i) ; else return 3;
    { }
    goto end;
end:;
    return 0;
}
