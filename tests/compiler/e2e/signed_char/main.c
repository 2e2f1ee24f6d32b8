/* signed char and int8_t are C's chars: a function of one gives back a byte with its sign. A
 * plain char function keeps the old dialect's whole value. */
#include <stdint.h>

signed char narrow(int x) { return x; }
int8_t narrow8(int x) { return x; }
signed char from_char(char c) { return c; }
signed char from_unsigned(unsigned char c) { return c; }
char plain(int x) { return x; }
unsigned char bytes(int x) { return x; }
signed char (*through)(int) = narrow;

signed char table[4] = {-1, 127, -128, 5};

int main(void)
{
	signed char s = 200;
	int8_t t = -3;
	if (narrow(511) != -1) return 1;
	if (narrow(127) != 127 || narrow(128) != -128) return 2;
	if (narrow8(0x1FE) != -2) return 3;
	if (from_char(-5) != -5) return 4;
	if (from_unsigned(255) != -1) return 5;
	if (plain(511) != 511) return 6;
	if (bytes(511) != 255) return 7;
	if (through(384) != -128) return 8;
	if (s != -56 || t != -3 || sizeof s != 1 || sizeof(int8_t) != 1) return 9;
	if (table[0] + table[1] + table[2] + table[3] != 3) return 10;
	s = narrow(300) + narrow(300);
	if (s != 88) return 11;
	return 0;
}
