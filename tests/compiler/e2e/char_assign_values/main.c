/* The value of an assignment, a compound assignment or ++ and -- of a signed char, an unsigned
 * char, int8_t, uint8_t or _Bool is the value the object holds afterwards, as in C: a local,
 * a global, a member, an element, through a pointer; as an operand, a condition, an argument,
 * a result. A plain char's assignment keeps the whole value it stored, as the old dialect had
 * it. Each case returns what C gives; main returns the number of the first that differs. */
#include <stdint.h>
#include <stdbool.h>

/* The leading tag puts u and s at offsets other than 0, so the member cases also exercise address
   arithmetic. */
struct bytes { char tag; unsigned char u; signed char s; };

/* Each case that uses these globals sets what it reads first, so the cases do not depend on the
   order in which they run. */
unsigned char gu;
signed char gs;
uint8_t g8[3];
struct bytes gb;

int take_u(unsigned char x) { return x; }
int take_s(signed char x) { return x; }
int take_int(int x) { return x; }
unsigned char give_u(int v) { return v; }
unsigned char give_assigned(void) { unsigned char u; return u = 300; }
/* The assignment yields 300 whole, and the conversion to the return type then cuts it to 44. */
signed char give_plain_assigned(void) { char c; return c = 300; }
unsigned char give_plain_negative(void) { char c; return c = 200; }

int pre_inc_u(void) { unsigned char i = 255; return ++i; }
int pre_inc_u_tested(void) { unsigned char i = 255; return ++i == 0; }
int pre_inc_s(void) { signed char c = 127; return ++c; }
int pre_inc_s_negative(void) { signed char c = 127; return ++c < 0; }
int pre_dec_u(void) { unsigned char u = 0; return --u; }
int pre_dec_s(void) { int8_t c = -128; return --c; }
/* Old and new value are packed into one result: 255 * 10 + 0 = 2550. A step that yielded the new
   value, or failed to wrap, would give another number. */
int post_inc_u(void) { unsigned char i = 255; int old = i++; return old * 10 + i; }
int post_inc_u_tested(void) { unsigned char i = 255; int was = i++ == 255; return was + 10 * (i == 0); }
/* The old value is -128 and c wraps to 127, so the result is -1280 + 127 = -1153. */
int post_dec_s(void) { signed char c = -128; int old = c--; return old * 10 + c; }
int assign_u(void) { unsigned char u; return (u = 300) == 44; }
int assign_u_value(void) { uint8_t u; return u = 300; }
int assign_s_value(void) { int8_t s; return s = 200; }
int assign_negative_u(void) { unsigned char u; return u = -1; }
/* 70000 is 0x11170, so the byte kept is 0x70, which is 112. */
int assign_long_u(void) { unsigned char u; long l = 70000; return u = l; }
int assign_from_u_to_s(void) { unsigned char u = 200; signed char s; return s = u; }
int assign_from_s_to_u(void) { signed char s = -2; unsigned char u; return u = s; }
/* x receives the value of the inner assignment, 44, and not the 300 on the right. */
int assign_chain(void) { unsigned char u; int x; x = u = 300; return x; }
/* The stored byte is -56, and it must be widened to long with its sign; 200 would mean the
   narrowing was skipped. */
int assign_to_long(void) { signed char s; long l; l = s = 200; return l == -56; }
int plain_char_kept(void) { char c; return c = 300; }
int plain_char_step(void) { char c = 127; return ++c; }
int add_u(void) { unsigned char u = 200; return (u += 100) == 44; }
int sub_u(void) { unsigned char u = 200; return u -= 201; }
int sub_s(void) { signed char s = -128; return s -= 1; }
int mul_u(void) { unsigned char u = 100; return u *= 3; }
/* 200 * 2 is 400, and 400 - 256 leaves 144. */
int mul_u_by_power(void) { unsigned char u = 200; return u *= 2; }
/* The product 400 leaves the byte 144, which reads as -112 in a signed char. */
int mul_s_by_power(void) { signed char s = 100; return s *= 4; }
/* The quotient is 128, one more than a signed char holds, so the stored value is -128 again. */
int div_s(void) { signed char s = -128; int m = -1; return s /= m; }
/* The divisor does not fit in a byte. Cut to its low byte, 44, it would give 24 instead of 200. */
int mod_u(void) { unsigned char u = 200; int m = 300; return u %= m; }
int shl_u(void) { unsigned char u = 200; return u <<= 1; }
int shl_s(void) { signed char s = 100; return s <<= 1; }
int shr_u(void) { unsigned char u = 255; return u >>= 1; }
/* The shift has to copy the sign bit: -128 becomes -64, not 64. */
int shr_s(void) { signed char s = -128; return s >>= 1; }
int and_u(void) { unsigned char u = 200; return u &= 0x1FF; }
int or_u(void) { unsigned char u = 5; return u |= 0x100; }
int xor_u(void) { unsigned char u = 0; return u ^= 0x1FF; }
int xor_s(void) { signed char s = 0; return s ^= 0x80; }
/* The sum 70256 is 0x11270, computed as a long, and its low byte 0x70 is 112. */
int add_long_u(void) { unsigned char u = 255; return u += 70001L; }
/* first is 0 after the wrap from 255, so the result is 0 + 44 * 10 = 440. */
int global_u(void) { int first; gu = 255; first = ++gu; return first + (gu += 44) * 10; }
int global_s(void) { gs = 127; return (gs += 1) == -128 && gs == -128; }
/* 260 is stored as 4; v checks the value of the expression and the second term checks the member
   itself, giving 4 + 100. */
int member_u(void) { int v; gb.u = 250; v = gb.u += 10; return v + 100 * (gb.u == 4); }
int member_s_by_pointer(void) { struct bytes *p = &gb; p->s = 127; return ++p->s; }
int element_u(void) { int v; g8[1] = 200; v = (g8[1] += 100) * 10; return v + (g8[2] = 256); }
int element_local(void) { unsigned char a[2]; int i = 1; a[i] = 255; return ++a[i]; }
int through_pointer(void) { unsigned char u = 255; unsigned char *p = &u; int v = *p += 1; return v + u; }
int through_pointer_inc(void) { signed char s = 127; signed char *p = &s; return ++*p; }
/* The loop ends only if ++i yields the wrapped 0. It passes for 251 to 255, five times; with an
   unwrapped 256 it would run on. */
int while_ends(void) { unsigned char i = 250; int n = 0; while (++i) n++; return n; }
int for_ends(void) { unsigned char u; int n = 0; for (u = 252; ++u; ) n++; return n; }
int do_ends(void) { unsigned char u = 3; int n = 0; do n++; while (--u); return n; }
/* The case label matches the stored 44, not 300. */
int switch_on(void) { unsigned char u; switch (u = 300) { case 44: return 1; default: return 0; } }
int comma_last(void) { unsigned char u; int x = 0; return (x = 1, u = 300); }
int comma_first(void) { unsigned char u; return (u = 300, u); }
int as_argument(void) { unsigned char u; return take_int(u = 511); }
/* 256 is stored as 0 and 255 as -1, so the sum is -1. */
int as_operand(void) { unsigned char u; signed char s; return (u = 256) + (s = 255); }
int in_condition(void) { unsigned char u; return (u = 256) ? 1 : 2; }
int cast_of(void) { unsigned char u; return (int)(u = 300); }
int statement_then_read(void) { unsigned char u; u = 300; u += 1; ++u; return u; }
int bool_assigned(void) { bool b; int v = b = 5; return v + 10 * (b = 0); }
/* up is 1, down is 0, and a further -- turns 0 into 1, so the digits read 101. */
int bool_steps(void) { bool b = 0; int up = ++b; int down = --b; int again = --b; return up * 100 + down * 10 + again; }
int bool_compound(void) { bool b = 0; int v = b += 2; return v + 10 * (b -= 1); }
/* 300 arrives as 44 and -1 as 255: 44 + 25500 = 25544, which still fits a 16-bit int. */
int pass_u(void) { return take_u(300) + take_u(-1) * 100; }
int pass_s(void) { return take_s(200); }
int give(void) { return give_u(300) + give_assigned() * 100; }
int give_plain(void) { return give_plain_assigned() * 100 + give_plain_negative(); }

/* run takes no arguments, so a case must set up all its operands itself. */
struct check { int (*run)(void); int expected; };

/* The position of an entry is what main reports, counted from 1; an entry inserted in the middle
   renumbers those after it. */
const struct check checks[] = {
	{pre_inc_u, 0},
	{pre_inc_u_tested, 1},
	{pre_inc_s, -128},
	{pre_inc_s_negative, 1},
	{pre_dec_u, 255},
	{pre_dec_s, 127},
	{post_inc_u, 2550},
	{post_inc_u_tested, 11},
	{post_dec_s, -1153},
	{assign_u, 1},
	{assign_u_value, 44},
	{assign_s_value, -56},
	{assign_negative_u, 255},
	{assign_long_u, 112},
	{assign_from_u_to_s, -56},
	{assign_from_s_to_u, 254},
	{assign_chain, 44},
	{assign_to_long, 1},
	{plain_char_kept, 300},
	{plain_char_step, 128},
	{add_u, 1},
	{sub_u, 255},
	{sub_s, 127},
	{mul_u, 44},
	{mul_u_by_power, 144},
	{mul_s_by_power, -112},
	{div_s, -128},
	{mod_u, 200},
	{shl_u, 144},
	{shl_s, -56},
	{shr_u, 127},
	{shr_s, -64},
	{and_u, 200},
	{or_u, 5},
	{xor_u, 255},
	{xor_s, -128},
	{add_long_u, 112},
	{global_u, 440},
	{global_s, 1},
	{member_u, 104},
	{member_s_by_pointer, -128},
	{element_u, 440},
	{element_local, 0},
	{through_pointer, 0},
	{through_pointer_inc, -128},
	{while_ends, 5},
	{for_ends, 3},
	{do_ends, 3},
	{switch_on, 1},
	{comma_last, 44},
	{comma_first, 44},
	{as_argument, 255},
	{as_operand, -1},
	{in_condition, 2},
	{cast_of, 44},
	{statement_then_read, 46},
	{bool_assigned, 1},
	{bool_steps, 101},
	{bool_compound, 1},
	{pass_u, 25544},
	{pass_s, -56},
	{give, 4444},
	{give_plain, 4600},
};

int main(void)
{
	int i;
	/* The bound comes from the table's size, so a new entry is run without any change here. The
	   first mismatch ends the run. */
	for (i = 0; i < sizeof checks / sizeof checks[0]; i++)
		if (checks[i].run() != checks[i].expected) return i + 1;
	return 0;
}
