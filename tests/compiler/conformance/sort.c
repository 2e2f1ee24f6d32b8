/* a small program: insertion sort and binary search */
void sort(int *a, int n)
{
    int i, j, k;
    for (i = 1; i < n; i++) {
        k = a[i];
        /* Stops at j = -1 or at the first element not above k, so equal values keep their order. */
        for (j = i - 1; j >= 0 && a[j] > k; j--) a[j + 1] = a[j];
        a[j + 1] = k;
    }
}
/* Needs a in ascending order. With n = 0 the loop is skipped and -1 comes back. */
int find(const int *a, int n, int key)
{
    int lo = 0, hi = n - 1;
    while (lo <= hi) {
        int mid = (lo + hi) / 2;
        if (a[mid] == key) return mid;
        if (a[mid] < key) lo = mid + 1; else hi = mid - 1;
    }
    return -1;
}
int main(void)
{
    int a[8] = {5, -3, 9, 0, 2, 2, 8, -10};
    int i;
    sort(a, 8);
    for (i = 1; i < 8; i++) if (a[i - 1] > a[i]) return 1;
    if (a[0] != -10 || a[7] != 9) return 2;
    /* The sorted order is -10 -3 0 2 2 5 8 9, which puts 8 at index 6. */
    if (find(a, 8, 8) != 6) return 3;
    if (find(a, 8, 7) != -1) return 4;
    return 0;
}
