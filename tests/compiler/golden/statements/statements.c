/* Small if, while, do and for statements that read and change the global x. */
int x;
int main()
{
	if (x) x = 1;
	if (x) x = 2; else x = 3;
	while (1) {
		if (x) break;
		x = x + 1;
	}
	do x = x - 1; while (x);
	for (x = 0; x < 3; x++) continue;
	for (;;) { break; }
	for (; x;) x = 0;
	;
	return x;
}
void empty() {}
