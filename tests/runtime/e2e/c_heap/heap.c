/* The heap from the end of the globals to the sprite table's copy: blocks of 100 bytes (102
 * with their word) fill it exactly, none overlaps another, malloc gives NULL when it is full,
 * freed neighbours join, realloc grows in place or moves with the bytes, calloc clears, and
 * once all is freed one block takes the whole heap again. main returns the number of the
 * first check that failed. */
#include <gb.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>

#define MOST 80
unsigned char *blocks[MOST];
int check;

int fails(int ok)
{
    check++;
    if (!ok) printf("check %d failed\n", check);
    return !ok;
}

int main(void)
{
    int n, i, k, bad = 0;
    unsigned char *p, *q;
    unsigned heap_start, heap_size;

    if (fails(malloc(0) == NULL) || fails(malloc(0xFFFF) == NULL)) return check;
    for (n = 0; n < MOST; n++) {
        blocks[n] = malloc(100);
        if (blocks[n] == NULL) break;
        memset(blocks[n], n, 100);
    }
    heap_start = (unsigned)blocks[0] - 2;
    heap_size = (unsigned)shadow_oam - heap_start;
    printf("heap %u: %d\n", heap_size, n);
    if (fails(n < MOST && n == heap_size / 102)) return check;
    if (fails(heap_start % 2 == 0 && (unsigned)blocks[n - 1] + 100 <= (unsigned)shadow_oam))
        return check;
    for (i = 0; i < n; i++)
        for (k = 0; k < 100; k++) bad |= blocks[i][k] != i;
    if (fails(!bad)) return check;

    /* Every other block freed: 200 bytes fit nowhere; with a neighbour freed too, they fit
     * where the two lay. The last block stays, odd or not: freed, it would join the bytes
     * after it, as many as the size of the globals leaves. */
    for (i = 1; i < n - 1; i += 2) free(blocks[i]);
    if (fails(malloc(200) == NULL)) return check;
    free(blocks[2]);
    p = malloc(200);
    if (fails(p == blocks[1])) return check;
    if (fails(blocks[3][0] == 3 && blocks[4][99] == 4)) return check;

    /* realloc: within p's two blocks in place; past them into block 4's, freed, in place;
     * past block 5 (in use), moved with its bytes to the last six, freed, where the free run
     * they make begins: at the odd block before them when n - 6 is even (every odd block was
     * freed above), so at block (n - 7) | 1 for a heap of either parity. */
    memset(p, 0x5A, 200);
    if (fails(realloc(p, 150) == p)) return check;
    free(blocks[3]);
    if (fails(realloc(p, 290) == p)) return check;
    for (i = n - 6; i < n; i++) {
        if (i % 2 == 0) {
            free(blocks[i]);
            blocks[i] = NULL;
        }
    }
    q = realloc(p, 400);
    if (fails(q != NULL && q != p)) return check;
    for (k = 0; k < 150; k++) bad |= q[k] != 0x5A; /* what realloc(p, 150) kept */
    if (fails(!bad && blocks[4][0] == 4 && q == (unsigned char *)heap_start + 2 + ((n - 7) | 1) * 102))
        return check;
    if (fails(realloc(q, 60000U) == NULL && q[0] == 0x5A)) return check;
    if (fails(realloc(q, 0) == NULL)) return check;

    /* calloc clears what the earlier blocks left; a product past 16 bits is refused. */
    p = calloc(25, 4);
    for (k = 0; k < 100; k++) bad |= p[k] != 0;
    if (fails(!bad && calloc(300, 300) == NULL && calloc(0, 5) == NULL)) return check;
    q = realloc(NULL, 10);
    if (fails(q != NULL)) return check;

    /* All freed: one block takes the whole heap, and one byte more does not fit. */
    free(p);
    free(q);
    for (i = 4; i < n; i += 2) free(blocks[i]);
    if (n % 2 == 0) free(blocks[n - 1]);
    free(blocks[0]);
    free(NULL);
    if (fails(malloc(heap_size - 1) == NULL)) return check;
    p = malloc(heap_size - 2);
    if (fails(p == (unsigned char *)heap_start + 2)) return check;
    printf("all %d checks\n", check);
    return 0;
}
