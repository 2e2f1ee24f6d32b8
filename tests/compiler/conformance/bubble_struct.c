/* sorting structures by a key through pointers */
struct kv { int key; char name[4]; };
void sort(struct kv *a, int n)
{
    int i, j;
    /* Each pass moves the largest remaining key to the end, so the inner loop can stop i places
       earlier. */
    for (i = 0; i < n - 1; i++)
        for (j = 0; j < n - 1 - i; j++)
            if (a[j].key > a[j + 1].key) { struct kv t = a[j]; a[j] = a[j + 1]; a[j + 1] = t; }
}
int main(void)
{
    struct kv t[4] = {{3, "c"}, {1, "a"}, {4, "d"}, {2, "b"}};
    int i;
    sort(t, 4);
    /* The exit code tells which position is wrong. */
    for (i = 0; i < 4; i++) if (t[i].key != i + 1 || t[i].name[0] != 'a' + i) return i + 1;
    return 0;
}
