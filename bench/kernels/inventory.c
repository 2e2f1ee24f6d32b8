/* An inventory as a table of structures: an item is found by its id, added with a count that
   stops at 99 or taken one at a time for its price, 1000 times as a small generator of numbers
   picks; main gives the gold gathered and the counts left. */
struct item {
    unsigned char id;
    unsigned char count;
    unsigned price;
};

#define SLOTS 16
#define MOST 99

struct item bag[SLOTS];
unsigned char used;
unsigned gold;

struct item *find(unsigned char id)
{
    struct item *it = bag;
    unsigned char n;
    for (n = used; n != 0; n--) {
        if (it->id == id)
            return it;
        it++;
    }
    return 0;
}

void add(unsigned char id, unsigned char count, unsigned price)
{
    struct item *it = find(id);
    if (it == 0) {
        if (used == SLOTS)
            return;
        it = &bag[used];
        used++;
        it->id = id;
        it->count = 0;
        it->price = price;
    }
    if (it->count + count > MOST)
        it->count = MOST;
    else
        it->count += count;
}

void take(unsigned char id)
{
    struct item *it = find(id);
    if (it != 0 && it->count != 0) {
        it->count--;
        gold += it->price;
    }
}

int main(void)
{
    unsigned step, total;
    unsigned char seed = 1, id, i;
    display_off();
    for (step = 0; step < 1000; step++) {
        seed = (seed & 1) ? (seed >> 1) ^ 0xB8 : seed >> 1;
        id = seed & 31;
        if (seed & 0x80)
            take(id);
        else
            add(id, (seed >> 5) + 1, (id << 4) + 50);
    }
    total = gold;
    for (i = 0; i < used; i++)
        total += bag[i].count;
    return total;
}
