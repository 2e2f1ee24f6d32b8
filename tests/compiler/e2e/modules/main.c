/* Two modules: globals and functions of one used from the other, each with its own labels,
 * literal pool and local statics. */
extern int shared;
extern char name[];

int main()
{
	char *s;
	if (bump(5) != 5 || bump(7) != 12) return 1;
	if (shared != 12) return 2;
	s = "main";
	if (s[0] != 'm' || name[0] != 0) return 3;
	setname();
	if (name[0] != 'u' || name[3] != 'l' || name[4] != 0) return 4;
	if (ticks() != 1 || ticks() != 2) return 5;
	return 0;
}
