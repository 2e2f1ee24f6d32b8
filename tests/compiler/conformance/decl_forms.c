/* Declarations: several declarators in one, extern arrays of unknown size, tentative
 * definitions, a function declared in a block, pointers to incomplete structures, const in
 * every place, register and auto. */
int a, *pa = &a, arr[3] = {1, 2, 3}, (*parr)[3] = &arr;
extern int later[];
int tentative;
int tentative = 9;
struct opaque;
struct opaque *nothing = 0;
const int ci = 4;
int *const cp = &a;
const int *pc = &ci;
char *names[] = {"a", "bc"}, **pn = names;
int later[] = {5, 6, 7};

struct list { struct list *next; int v; };

int main(void)
{
    register int r = 3;
    auto int q = 4;
    int i, *ip = &i, j[2];
    int count(int n);
    struct list n3 = {0, 3}, n2 = {&n3, 2}, n1 = {&n2, 1};
    *cp = 7;
    if (a != 7 || *pa != 7 || (*parr)[2] != 3 || sizeof later != 6 || later[2] != 7) return 1;
    if (tentative != 9 || nothing != 0 || *pc != 4 || ci != 4) return 2;
    if (pn[1][1] != 'c' || **pn != 'a') return 3;
    if (r + q != 7) return 4;
    *ip = 5;
    j[1] = i;
    if (j[1] != 5) return 5;
    if (count(4) != 10) return 6;
    if (n1.next->next->v != 3 || n1.next->next->next) return 7;
    {
        const char *const msg = "hi";
        if (msg[1] != 'i') return 8;
    }
    return 0;
}

int count(int n) { return n == 0 ? 0 : n + count(n - 1); }
