/* Pointers that are const themselves: tables of names and of handlers, a message and a
   typedef'd pointer, all read from ROM; a parameter and a local that point at RAM. */
#include <string.h>

typedef char *text;
typedef int (*handler)(int);

int twice(int x) { return x * 2; }
int negate(int x) { return -x; }

char *const names[] = {"red", "green", "blue"};
int (*const table[])(int) = {twice, negate};
const handler chosen = negate;
const char *const motto = "const";
const text title = "title";
char *const *walk = names;
char buffer[8];
char *const target = buffer;

int fill(char *const to, int n)
{
	int i;
	for (i = 0; i < n; i++) to[i] = 'a' + i;
	to[n] = 0;
	return n;
}

const char *colour(int i)
{
	static const char *const local[] = {"r", "g", "b"};
	return local[i];
}

int main()
{
	char *const here = buffer + 4;
	if (strlen(names[1]) != 5 || names[2][3] != 'e') return 1;
	if (table[0](21) != 42 || table[1](5) != -5 || (*table[1])(1) != -1) return 2;
	if (chosen(3) != -3) return 3;
	if (strcmp(motto, "const") != 0 || title[4] != 'e') return 4;
	if (walk[0][0] != 'r' || *walk[2] != 'b') return 5;
	walk = names + 1;
	if (walk[0][0] != 'g') return 6;
	if (fill(target, 3) != 3 || strcmp(buffer, "abc") != 0) return 7;
	here[0] = 'z';
	here[1] = 0;
	if (strcmp(buffer + 4, "z") != 0) return 8;
	if (*colour(2) != 'b' || sizeof names != 6) return 9;
	return 0;
}
