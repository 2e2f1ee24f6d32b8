/* global pointer initialisers: addresses of objects and elements, strings */
int arr[4] = {1, 2, 3, 4};
int x = 9;
int *px = &x;
int *pe = &arr[2];
int *pa = arr + 1;
char *msg = "hi";
char buf[4];
char *pb = buf;
struct s { int a; int *p; } st = {1, &x};
int main(void)
{
    if (*px != 9) return 1;
    if (*pe != 3) return 2;
    if (*pa != 2) return 3;
    if (msg[1] != 'i') return 4;
    pb[0] = 'q';
    if (buf[0] != 'q') return 5;
    if (*st.p != 9) return 6;
    return 0;
}
