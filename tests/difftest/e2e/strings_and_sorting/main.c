/* A user's string and sorting routines: reverse in place, itoa, case folding, word count,
 * a recursive quicksort through int pointers, and the library's string functions. The
 * screen is what the same program prints on the host with 16-bit ints. */
#include <stdio.h>
#include <string.h>
char buf[40];
char tmp[40];
int nums[12];

int reverse(char *s)
{
	char *e;
	char t;
	e = s + strlen(s) - 1;
	while (s < e) {
		t = *s;
		*s++ = *e;
		*e-- = t;
	}
	return 0;
}

char *itoa(int n, char *out)
{
	char *p;
	int neg;
	p = out;
	neg = n < 0;
	do {
		*p++ = '0' + (neg ? -(n % 10) : n % 10);
		n = n / 10;
	} while (n);
	if (neg) *p++ = '-';
	*p = 0;
	reverse(out);
	return out;
}

int upper(char *s)
{
	int n;
	n = 0;
	for (; *s; s++)
		if (*s >= 'a' && *s <= 'z') {
			*s = *s - 'a' + 'A';
			n++;
		}
	return n;
}

int swap(int *a, int *b)
{
	int t;
	t = *a;
	*a = *b;
	*b = t;
}

int qsort(int *v, int lo, int hi)
{
	int i, last;
	if (lo >= hi) return 0;
	swap(&v[lo], &v[(lo + hi) / 2]);
	last = lo;
	for (i = lo + 1; i <= hi; i++)
		if (v[i] < v[lo]) swap(&v[++last], &v[i]);
	swap(&v[lo], &v[last]);
	qsort(v, lo, last - 1);
	qsort(v, last + 1, hi);
}

int count_words(char *s)
{
	int n, in;
	n = in = 0;
	while (*s) {
		if (*s == ' ' || *s == '\t') in = 0;
		else if (!in) { in = 1; ++n; }
		++s;
	}
	return n;
}

int main()
{
	int i, seed;
	strcpy(buf, "hello world");
	reverse(buf);
	puts(buf);
	printf("%s %s\n", itoa(-32768, tmp), itoa(1234, buf));
	printf("%s\n", itoa(0, tmp));
	strcpy(buf, "Mixed Case 42x");
	printf("%d %s\n", upper(buf), buf);
	printf("%d %d %d\n", strcmp("abc", "abd") < 0, strcmp("b", "a") > 0, strcmp("same", "same"));
	printf("words %d\n", count_words("  the quick\tbrown  fox "));
	seed = 7;
	for (i = 0; i < 12; i++) {
		seed = seed * 75 + 74;
		nums[i] = seed % 1000;
	}
	qsort(nums, 0, 11);
	for (i = 0; i < 12; i++) printf("%d ", nums[i]);
	printf("\n");
	memset(tmp, 'x', 5);
	tmp[5] = 0;
	puts(tmp);
	memcpy(buf + 1, buf, 6);
	puts(buf);
	return strlen("abcdef");
}
