/* Game of life on a wrapped board, a sieve of primes, and words sorted with strcmp. The
 * screen is what the same program prints on the host with 16-bit ints. */
#include <stdio.h>
#include <string.h>
#define W 12
#define H 8
/* Holds W * H = 96 cells, row after row, so cell (x, y) sits at y * W + x. */
char grid[96];
char next[96];
char sieve[500];
char words[80];
int idx[8];

int cell(int x, int y)
{
	/* Adding W first keeps the remainder non-negative: x = -1 gives 11 % 12 = 11, the right edge. */
	x = (x + W) % W;
	y = (y + H) % H;
	return grid[y * W + x];
}

int step()
{
	int x, y, n, alive;
	alive = 0;
	for (y = 0; y < H; y++)
		for (x = 0; x < W; x++) {
			n = cell(x - 1, y - 1) + cell(x, y - 1) + cell(x + 1, y - 1) + cell(x - 1, y) +
			    cell(x + 1, y) + cell(x - 1, y + 1) + cell(x, y + 1) + cell(x + 1, y + 1);
			next[y * W + x] = n == 3 || (n == 2 && grid[y * W + x]);
			alive += next[y * W + x];
		}
	/* The copy waits until the whole board is computed, since cell() must still count neighbours
	   of the old generation. */
	memcpy(grid, next, W * H);
	return alive;
}

int primes(int n)
{
	int i, j, count, last;
	count = 0;
	last = 0;
	for (i = 2; i < n; i++) {
		if (sieve[i]) continue;
		count++;
		last = i;
		/* Needs n to be at most 500, the size of sieve[], which starts out zeroed as a global. */
		for (j = i + i; j < n; j += i) sieve[j] = 1;
	}
	return count * 1000 + last % 1000;
}

int sort_words(int n)
{
	int i, j, t;
	for (i = 0; i < n; i++)
		for (j = i + 1; j < n; j++)
			if (strcmp(words + idx[i], words + idx[j]) > 0) {
				/* Swaps the offsets and leaves the text in words[] where it is. */
				t = idx[i];
				idx[i] = idx[j];
				idx[j] = t;
			}
	return 0;
}

int main()
{
	int i, n, gen, h;
	char *p;
	grid[1] = 1; grid[W + 2] = 1; grid[2 * W] = 1; grid[2 * W + 1] = 1; grid[2 * W + 2] = 1;
	grid[5 * W + 7] = 1; grid[5 * W + 8] = 1; grid[5 * W + 9] = 1;
	h = 0;
	for (gen = 0; gen < 30; gen++) h = h * 3 + step();
	printf("life %d %d\n", h, step());
	printf("primes %d\n", primes(500));
	strcpy(words, "pear plum apple fig kiwi date lime cherry");
	n = 0;
	p = words;
	idx[n++] = 0;
	for (i = 0; words[i]; i++)
		if (words[i] == ' ') {
			/* The loop goes on at i + 1, so its end test does not meet this new zero. */
			words[i] = 0;
			idx[n++] = i + 1;
		}
	sort_words(n);
	for (i = 0; i < n; i++) printf("%s%c", words + idx[i], i == n - 1 ? '\n' : ',');
	return n;
}
