/* Globals start with the values of their initialisers; each failing check has its own code. */
int answer = 42;
int negative = -1000, hex = 0x7FFF;
unsigned big = 65535;
char letter = 'A';
unsigned char high = 200;
signed char low = -3;
/* Plus and minus bind tighter than the shift: (35 - 1) << 1 is 68. */
int folded = (3 + 4) * 5 - 1 << 1;
int sized = sizeof(int) + sizeof(char *);
enum colour { RED, GREEN = 5, BLUE };
/* BLUE follows GREEN = 5, so it is 6. */
int shade = BLUE;
/* The cast keeps the low byte: 300 - 256 = 44. */
int truncated = (char)300;
/* (unsigned)-2 is 65534, so half is 32767; a signed division would give -1. */
unsigned halved = (unsigned)-2 / 2;
int untouched;
extern char marker;
extern int others[];
extern const int limits[];
extern int *back;
extern char *label;

int table[4];
int *to_answer = &answer;
int *into_table = table + 2;
int *element = &table[3];
char *greeting = "hi";
/* Points at the second l of the literal, so tail reads "lo". */
char *tail = "hello" + 3;
int twice(int n) { return 2 * n; }
int fn = twice;
int handlers[] = {twice, 0};
static int hidden = 7;
int *nothing = 0;

int main()
{
	int call;
	if (answer != 42) return 1;
	if (negative != -1000 || hex != 32767) return 2;
	/* The second test fails if big is compared as signed, where 65535 would be -1. */
	if (big != 65535 || big < 1) return 3;
	if (letter != 'A' || high != 200 || low != -3) return 4;
	if (folded != 68) return 5;
	if (sized != 4) return 6;
	if (shade != 6) return 7;
	if (truncated != 44) return 8;
	if (halved != 32767) return 9;
	if (untouched != 0) return 10;
	if (*to_answer != 42) return 11;
	/* The stores go through table and are read back through pointers set up by initialisers. */
	table[2] = 5;
	table[3] = 9;
	if (*into_table != 5 || *element != 9) return 12;
	if (greeting[0] != 'h' || greeting[1] != 'i' || greeting[2] != 0) return 13;
	if (tail[0] != 'l' || tail[1] != 'o') return 14;
	call = fn;
	if (call(21) != 42 || handlers[1] != 0) return 15;
	call = handlers[0];
	if (call(4) != 8) return 18;
	if (hidden != 7 || nothing != 0) return 16;
	if (marker != 'M' || others[0] != -1 || others[2] != -3 || limits[1] != 20) return 19;
	/* back was initialised in other.c with the address of answer here, so this reads across both
	   modules. */
	if (*back != 42 || label[0] != 'o' || label[4] != 'r') return 20;
	/* They are variables: stores stick. */
	answer = 1;
	if (*to_answer != 1) return 17;
	return 0;
}
