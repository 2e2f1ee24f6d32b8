/* Runs through assignment, logical, bitwise, comparison, shift and arithmetic operators, mostly
   without parentheses, so precedence decides the grouping. */
int i, j, k;
char c;
int main()
{
	i = j = k;
	i += 1; i -= 2; i *= 3; i /= 4; i %= 5;
	i >>= 1; i <<= 2; i &= 3; i ^= 4; i |= 5;
	i = j ? k : 1;
	i = j ? k : c ? 1 : 2;
	i = j || k || c;
	i = j && k;
	/* Groups as j | (k ^ (c & 7)). */
	i = j | k ^ c & 7;
	i = j == k == c;
	i = j != k;
	i = j < k; i = j <= k; i = j > k; i = j >= k;
	i = j >> 2 << 1;
	i = j + k - 1;
	i = j * k / 3 % 4;
	i = -j; i = ~j; i = !j;
	i = ++j; i = --j; i = j++; i = j--;
	c = 300;
	i = (j + 1) * 2;
	i = j, k;
	return i;
}
