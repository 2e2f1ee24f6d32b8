/* array initialisers: partial, sized by list, strings */
int a[5] = {1, 2, 3};
int b[] = {10, 20, 30, 40};
char s[] = "hello";
char t[10] = "ab";
/* Three characters fill the array exactly, so u has no terminator and must not be used as a
   string. */
char u[3] = {'x', 'y', 'z'};

int main(void)
{
    int loc[4] = {7, 8};
    char ls[] = "xyz";
    if (a[0] != 1 || a[2] != 3 || a[3] != 0 || a[4] != 0) return 1;
    if (sizeof b / sizeof b[0] != 4) return 2;
    if (b[3] != 40) return 3;
    /* The list sizes the array: five letters and the terminator make 6. */
    if (sizeof s != 6) return 4;
    if (s[4] != 'o' || s[5] != 0) return 5;
    if (t[1] != 'b' || t[2] != 0 || t[9] != 0) return 6;
    if (u[2] != 'z') return 7;
    /* A partial list zero-fills the rest even for an automatic array, so loc[2] and loc[3] are
       defined. */
    if (loc[1] != 8 || loc[2] != 0 || loc[3] != 0) return 8;
    if (sizeof ls != 4 || ls[2] != 'z' || ls[3] != 0) return 9;
    return 0;
}
