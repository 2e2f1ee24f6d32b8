/* Adjacent string constants are one string: on one line, over lines, in expressions,
   initialisers and arguments. */
#include <stdio.h>

int same(char *a, char *b)
{
	while (*a == *b) {
		if (*a == 0) return 1;
		a++;
		b++;
	}
	return 0;
}

char joined[] = "ab" "cd";
char sized[6] = "Game" "Bo";
char *pointer = "one" " two";
char *table[] = { "x" "y", "z",
	"long"
	"er" };
char escapes[] = "\x41" "B" "\101";
#define TAIL "z"
/* Comments and blank lines between the pieces, and a macro for one of them. */
char *spread = "x" /* one */

	/* two */ "y"
	TAIL;

int main()
{
	char local[] = "lo" "cal";
	char *p;
	p = "a" "b"
	    "c";
	if (sizeof joined != 5 || !same(joined, "abcd")) return 1;
	if (sizeof(sized) != 6 || sized[5] != 'o') return 2;
	if (!same(pointer, "one two")) return 3;
	if (!same(table[0], "xy") || !same(table[1], "z") || !same(table[2], "longer")) return 4;
	if (!same(escapes, "ABA") || sizeof escapes != 4) return 5;
	if (sizeof local != 6 || !same(local, "local")) return 6;
	if (!same(p, "abc")) return 7;
	if (!same(spread, "xyz")) return 13;
	if (!same("x" /* between */ "yz", "xyz")) return 9;
	if (!same("" "", "") || !same("" "q", "q")) return 10;
	if (sizeof("ab" "c") != 4 || sizeof "" != 1) return 11;
	if ("xy" "z"[2] != 'z' || *("ab" + 1) != 'b') return 12;
	printf("x=%d"
	       "\n", 42);
	puts("joined " "line");
	return 0;
}
