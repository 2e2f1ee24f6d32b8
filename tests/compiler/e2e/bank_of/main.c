/* __bank in a cartridge without banks: everything lies in bank 0 (code and data below 4000,
 * RAM), so every bank the linker fills in is 0, in code and in initial values alike, and it
 * adds the constant written with it. home.c keeps itself in bank 0 with #pragma bank 0. */
extern const int home_table[];
extern int home_count;
int home_step(int n);
int twice(int n) { return n + n; }

const unsigned char banks[] = {__bank(twice), __bank(home_table), __bank(home_count) + 3};
int words[] = {__bank(home_step), __bank(words) + 7};
long wide = __bank(twice);

int main()
{
	unsigned char b = __bank(home_table);
	int sum = 0;
	if (__bank(main) != 0 || __bank(twice) != 0 || __bank(home_step) != 0) return 1;
	if (b != 0 || __bank(home_count) + 1 != 1) return 2;
	if (banks[0] != 0 || banks[1] != 0 || banks[2] != 3) return 3;
	if (words[0] != 0 || words[1] != 7 || wide != 0) return 4;
	sum = home_step(__bank(banks) + 2);
	if (sum != 2 || home_count != 1 || home_table[2] != 30) return 5;
	if (twice(__bank(wide) + 21) != 42) return 6;
	return 0;
}
