/* Strings in the literal pool, walked through char pointers, and shown on the screen. */
#include <stdio.h>

int length(char *s)
{
	char *p;
	p = s;
	while (*p) p++;
	return p - s;
}

int same(char *a, char *b)
{
	while (*a == *b) {
		if (*a == 0) return 1;
		a++;
		b++;
	}
	return 0;
}

char copy[20];

int main()
{
	char *s;
	int i;
	s = "GameBoy";
	if (length(s) != 7) return 1;
	if (length("") != 0) return 2;
	if (!same(s, "GameBoy") || same(s, "Gamebox")) return 3;
	for (i = 0; s[i]; i++) copy[i] = s[i];
	copy[i] = 0;
	if (!same(copy, s)) return 4;
	if (s[7] != '\0') return 6;
	puts(copy);
	printf("len %d\n", length("tab\there"));
	puts("quote\" slash\\");
	return 0;
}
