/* restrict after a "*" is taken and changes nothing; before ";", "," or "=" it is a name, as
 * in programs of the old dialect. */
#include <string.h>

int sum(const int *restrict a, const int *restrict b) { return *a + *b; }
void copy(char *restrict d, const char *restrict s, int n);
int count(int *restrict);
int *restrict;

void copy(char *restrict d, const char *restrict s, int n)
{
	while (n-- > 0) *d++ = *s++;
}

int count(int *restrict p) { return *p + 1; }

int main(void)
{
	int x = 20, y = 22;
	char buf[4];
	int *restrict p = &x;
	restrict = &y;
	copy(buf, "abc", 4);
	if (strcmp(buf, "abc") != 0) return 1;
	if (count(p) != 21 || *restrict != 22) return 2;
	return sum(p, restrict) == 42 ? 0 : 3;
}
