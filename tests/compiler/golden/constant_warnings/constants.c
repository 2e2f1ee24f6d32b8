/* Constants at and beyond the edges of char, int and long, in initialisers, assignments and
   comparisons, some of them changed by a cast or a U suffix. */
unsigned char gx = 300;
char gc = -129;
char gok = 0xFF;
int gi = 70000;
long gl = 70000;
int main(void)
{
	unsigned char x = 300;
	int y = 70000;
	int z = -32768;
	char c = 255;
	unsigned u = 40000;
	long l = 0x12345;
	c = 256;
	c = 0xFFFF;
	y = 70000;
	if (y < 0x8000) return 1;
	if (u < 0x8000) return 2;
	if (l == 0xFFFF) return 3;
	if (y == 0xFFFF) return 4;
	if (0xC000 <= y) return 5;
	if (y < 0x8000U) return 6;
	if (y < 0x7FFF) return 7;
	/* With a 16-bit int the cast gives -32768, and no int is below that. */
	if (y < (int)0x8000) return 8;
	if (x > 0x8000 + 1) return 9;
	if ((char *)y < 0xC000) return 10;
	return 0;
}
