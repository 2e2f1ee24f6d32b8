/* arrays in structures, structures in arrays, nested member access */
struct item { char name[8]; int qty; };
struct shelf { struct item items[3]; int count; };
struct shelf s;
int main(void)
{
    int i;
    for (i = 0; i < 3; i++) {
        s.items[i].name[0] = 'a' + i;
        s.items[i].name[1] = 0;
        s.items[i].qty = i * 5;
    }
    s.count = 3;
    if (s.items[2].name[0] != 'c') return 1;
    if (s.items[1].qty != 5) return 2;
    {
        struct item *it = &s.items[2];
        if (it->qty != 10) return 3;
        /* Steps back by one whole struct item, from items[2] to items[1], whose name starts with
           'a' + 1. */
        it--;
        if (it->name[0] != 'b') return 4;
    }
    /* Array elements follow each other without gaps, so the size is exactly three items. */
    if (sizeof s.items != 3 * sizeof(struct item)) return 5;
    return 0;
}
