/* Nests declarations in loop, bare, switch and do blocks, some of them left early by continue or
   break. */
int main()
{
	int n;
	n = 0;
	while (n < 10000) {
		int tmp[8];
		tmp[0] = n;
		if (n == 5000) {
			char c;
			c = 1;
			continue;
		}
		{
			int deep;
			deep = 2;
			/* Leaves the while loop once n reaches 2. */
			if (deep == n) break;
			if (deep == 3) return deep;
		}
		n++;
	}
	switch (n) {
		int s;
	case 1:
		s = 1;
		{
			int t;
		case 2:
			t = 2;
			break;
		}
	default:
		return s;
	}
	do {
		int d;
		d = n;
	} while (0);
	for (n = 0; n < 2; n++) {
		int e;
		e = n;
	}
	return n;
}
