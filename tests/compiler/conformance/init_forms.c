/* Initialisers: nested and partial lists, braces left out, strings into arrays, unions by
 * their first member, statics set once, locals set each time. */
struct pt { int x, y; };
struct box { struct pt lo, hi; char name[4]; };
union num { int i; char c[2]; };

/* Without inner braces the second box takes 5, 6, 7, 8 in member order, lo.x to hi.y, and then
   "two" for name. The third sets only lo.x and leaves the rest 0. */
struct box boxes[3] = {{{1, 2}, {3, 4}, "one"}, {5, 6, 7, 8, "two"}, {{9}}};
int grid[3][3] = {{1}, {2, 3}, {4, 5, 6}};
/* A flat list fills row by row, so 4 lands in flat[1][0] and the last two elements are 0. */
int flat[2][3] = {1, 2, 3, 4};
char words[][4] = {"ab", "cde", ""};
union num un = {0x4142};
long longs[4] = {1, -1};
const int *ptrs[] = {&grid[1][1], 0, &flat[1][0]};

int counter(void)
{
    static int calls = 100;
    int fresh = 5;
    fresh++;
    return ++calls + fresh;
}

int main(void)
{
    struct box b = {{-1, -2}};
    /* Initialising carries on after a designator: 4 goes to arr[1], 5 to arr[2], and the others
       are 0. */
    int arr[5] = {[1] = 4, 5};
    char text[8] = "hi";
    if (boxes[1].lo.y != 6 || boxes[1].hi.x != 7 || boxes[1].name[2] != 'o') return 1;
    if (boxes[2].lo.x != 9 || boxes[2].lo.y != 0 || boxes[2].name[0] != 0) return 2;
    if (boxes[0].hi.y != 4 || boxes[0].name[3] != 0) return 3;
    if (grid[0][0] != 1 || grid[0][2] != 0 || grid[1][1] != 3 || grid[2][2] != 6) return 4;
    if (flat[1][0] != 4 || flat[1][1] != 0) return 5;
    if (sizeof words != 12 || words[1][2] != 'e' || words[2][0] != 0) return 6;
    /* Expecting 0x42 in the first byte makes this check depend on little-endian storage. */
    if (un.i != 0x4142 || un.c[0] != 0x42) return 7;
    if (longs[1] != -1L || longs[3] != 0) return 8;
    if (*ptrs[0] != 3 || ptrs[1] || *ptrs[2] != 4) return 9;
    if (b.lo.y != -2 || b.hi.x != 0 || b.name[0] != 0) return 10;
    if (arr[0] || arr[1] != 4 || arr[2] != 5 || arr[4]) return 11;
    if (text[1] != 'i' || text[2] || text[7]) return 12;
    /* The static goes 101, 102 while fresh is 6 on each call, giving 107 and then 108. */
    if (counter() != 107 || counter() != 108) return 13;
    {
        int i;
        for (i = 0; i < 3; i++) {
            int v[3] = {i, i * 2};
            struct pt p = {i + 1};
            if (v[1] != 2 * i || v[2] != 0 || p.x != i + 1 || p.y != 0) return 14;
            /* Dirty the members that were zeroed implicitly, so that the next pass fails unless
               the initialisers clear them again. */
            v[2] = 9;
            p.y = 9;
        }
    }
    return 0;
}
