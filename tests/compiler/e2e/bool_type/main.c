/* _Bool and <stdbool.h>: a value stored into a bool is 0 or 1, 1 for any value that is not 0
   (256, whose low byte is 0, a long by all its 32 bits, an address), by assignment, compound
   assignment, ++ and --, initialisers, arguments, results and casts; <iso646.h>'s words. */
#include <stdbool.h>
#include <iso646.h>

/* The four members take one byte each, and check_values relies on that when it expects sizeof
   g_flags to be 4. */
struct flags { char tag; bool on; _Bool seen[2]; };

bool g_number = 300;
bool g_zero = 0;
/* The initial value must be 1 because the address is not null; the address's own bytes must not
   end up in the bool. */
bool g_address = &g_zero;
_Bool g_list[] = {0, 2, 256, -1};
struct flags g_flags = { .seen = {512, 0}, .on = 256 };
const bool g_rom[2] = {true, 4};
int target;

bool as_bool(int v) { return v; }
bool long_as_bool(long v) { return v; }
int passed(bool b) { return b; }
int passed_second(int a, _Bool b, long c) { return a + b + (int)c; }

/* main passes n = 3, wide = 65536L and the address of target. The low 16 bits of wide are 0, so a
   test of the low word alone would store 0. */
int check_stores(int n, long wide, int *p)
{
	bool b;
	bool *pb = &b;
	struct flags f;
	bool many[3];
	b = n;
	if (b != 1) return 1;
	b = 256;
	if (b != 1) return 2;
	b = wide;
	if (b != 1) return 3;
	b = p;
	if (b != 1) return 4;
	b = 0;
	if (b != 0) return 5;
	*pb = 512;
	if (b != 1) return 6;
	/* 3 * 256 is 768, whose low byte is 0, so keeping just that byte would give 0 instead of 1. */
	f.on = n * 256;
	many[2] = wide;
	if (f.on != 1 || many[2] != 1) return 7;
	b = false;
	b += 2;
	if (b != 1) return 8;
	b -= 1;
	if (b != 0) return 9;
	/* b is 0 here, and 0 | 0x100 has a zero low byte; the whole result has to be tested before the
	   store. */
	b |= 0x100;
	if (b != 1) return 10;
	b += wide;
	if (b != 1) return 11;
	b *= 0;
	if (b != 0) return 12;
	return 0;
}

/* A step computes b + 1 or b - 1 and then converts to bool: ++ on 1 gives 2, stored as 1, and --
   on 0 gives -1, also stored as 1. So ++ settles at 1 while -- toggles. */
int check_steps()
{
	bool b = false;
	bool t[2] = {0, 0};
	bool *p = &t[1];
	if (++b != 1 || ++b != 1 || b != 1) return 20;
	if (--b != 0 || --b != 1 || b != 1) return 21;
	b = 0;
	if (b++ != 0 || b != 1 || b++ != 1 || b != 1) return 22;
	if (b-- != 1 || b != 0 || b-- != 0 || b != 1) return 23;
	if ((*p)++ != 0 || t[1] != 1 || (*p)-- != 1 || t[1] != 0) return 24;
	/* The postfix form yields the old 0, though the element becomes 1. */
	if (t[0]-- != 0 || t[0] != 1) return 25;
	return 0;
}

int check_values(int n)
{
	bool local = 512;
	bool list[4] = {n, 0, 256};
	struct flags f = { .seen[1] = n * 256, .on = 2 };
	long big = 65536L;
	if (local != 1 || list[0] != 1 || list[1] != 0 || list[2] != 1 || list[3] != 0) return 30;
	if (f.on != 1 || f.seen[0] != 0 || f.seen[1] != 1 || f.tag != 0) return 31;
	if (g_number != 1 || g_zero != 0 || g_address != 1) return 32;
	if (g_list[0] != 0 || g_list[1] != 1 || g_list[2] != 1 || g_list[3] != 1) return 33;
	if (g_flags.on != 1 || g_flags.seen[0] != 1 || g_flags.seen[1] != 0) return 34;
	if (g_rom[0] != 1 || g_rom[1] != 1) return 35;
	if (as_bool(256) != 1 || as_bool(0) != 0 || as_bool(-1) != 1) return 36;
	if (long_as_bool(big) != 1 || long_as_bool(0L) != 0) return 37;
	/* 512 arrives as 1, so the sum is 1 + 1 + 3 = 5. */
	if (passed(256) != 1 || passed(0) != 0 || passed_second(1, 512, 3L) != 5) return 38;
	if ((bool)256 != 1 || (_Bool)big != 1 || (bool)0 != 0 || (bool)&target != 1) return 39;
	if (sizeof(bool) != 1 || sizeof g_flags != 4 || sizeof list != 4) return 40;
	if ((bool){n * 256} != 1) return 41;
	if (true != 1 || false != 0 || __bool_true_false_are_defined != 1) return 42;
	return 0;
}

/* With a = 5, x goes 5, 4, 5, 13 through the three assignments. */
int check_iso646(int a, int b)
{
	int x = a;
	if (not (a and b) or a not_eq 5) return 50;
	x and_eq 6;
	x or_eq 1;
	x xor_eq 8;
	if (x != ((a & 6 | 1) ^ 8)) return 51;
	if ((a bitand b) != (a & b) or (a bitor b) != (a | b) or (a xor b) != (a ^ b)) return 52;
	if (compl a != ~a or (a not_eq b) != (a != b)) return 53;
	return 0;
}

/* Each group returns codes from its own range (1 to 12, 20 to 25, 30 to 42, 50 to 53), so the
   result names the failing line. */
int main()
{
	int r;
	r = check_stores(3, 65536L, &target);
	if (r != 0) return r;
	r = check_steps();
	if (r != 0) return r;
	r = check_values(5);
	if (r != 0) return r;
	return check_iso646(5, 3);
}
