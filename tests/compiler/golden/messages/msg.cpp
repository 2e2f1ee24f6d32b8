/*
 * Sets line and file name, then mixes large, hexadecimal and character constants.
 */
#line 7 "src/w\"eird\\name.c"
int main()
{
	int a;
	a = 4294967296 + 0x100000000 + 32768;
	a = 0x10000 + 'abc' + '\x123' + '\400';
	a = y;

#line 40 "lib.h"
	return "\x" + sizeof(nothing);
}
