/* a ring buffer with unsigned char indices that wrap */
unsigned char buf[256];
unsigned char head, tail;
void put(unsigned char v) { buf[head++] = v; }
int get(void) { return buf[tail++]; }
int main(void)
{
    int i, s = 0;
    head = tail = 250;
    for (i = 0; i < 10; i++) put(i);
    if (head != 4) return 1;
    for (i = 0; i < 10; i++) s += get();
    if (s != 45 || tail != head) return 2;
    return 0;
}
