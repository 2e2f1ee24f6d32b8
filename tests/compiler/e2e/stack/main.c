/* The stack stays right on every path: locals of loop bodies, of switch bodies entered at a
 * case, and return, break and continue from nested blocks. A drifting SP moves the address
 * of an outer local (and soon the return addresses). */
int *where;

int nested(int v)
{
	int a;
	a = v;
	{
		int b[3];
		b[0] = a;
		if (v == 1) {
			char c;
			c = 1;
			return b[0] + c;
		}
		while (v > 1) {
			int w;
			w = v;
			if (w == 5) return -5;
			v--;
		}
	}
	return a;
}

int sw(int v)
{
	int r;
	r = 0;
	switch (v) {
		int t;
	case 1:
		t = 10;
		r = t;
		break;
	case 2:
		{
			int u[2];
			u[1] = 5;
		case 3:
			r += 7;
		}
		break;
	default:
		t = 99;
		r = t;
	}
	return r;
}

int main()
{
	int outer, i, n;
	where = &outer;
	for (i = 0; i < 10000; i++) {
		int tmp[8];
		tmp[7] = i;
		if (&outer != where) return 1;
		if (tmp[7] != i) return 2;
	}
	i = 0;
	while (i < 10000) {
		char buf[5];
		i++;
		if (i == 5000) continue;
		{
			int x;
			x = i;
			if (x == 9999) break;
		}
	}
	if (&outer != where || i != 9999) return 3;
	do {
		int k[2];
		k[1] = i;
		if (i == 15000) continue;
	} while (++i < 20000);
	if (&outer != where) return 4;
	n = 0;
	for (i = 0; i < 1000; i++) {
		n = nested(1) + nested(2) + nested(7) + sw(1) + sw(2) + sw(3) + sw(9);
		if (&outer != where) return 5;
	}
	if (n != 2 + 2 - 5 + 10 + 7 + 7 + 99) return 6;
	for (i = 0; i < 3; i++) {
		switch (i) {
			int s;
		case 0:
			s = 1;
			continue;
		case 1:
			{
				char big[40];
				big[39] = 1;
				break;
			}
		}
	}
	if (&outer != where) return 7;
	return 0;
}
