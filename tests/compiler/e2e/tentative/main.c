/* Tentative definitions, as C89 has them: a definition without a value may be repeated, and
 * one of them may give the value. */
int x;
int x = 3;
int y, y = 4;
int z;
int z;
extern int w;
int w;
int w = 5;
int v = 6;
int v;
static int s;
static int s = 7;
int t[3];
int t[3] = {1, 2, 8};

int main(void)
{
	if (x != 3 || y != 4 || z != 0 || w != 5 || v != 6 || s != 7) return 1;
	if (t[2] != 8 || sizeof t != 6) return 2;
	z = 9;
	return z == 9 ? 0 : 3;
}
