/* Loops counted by int locals: those whose counter stays within a byte, and those whose counter
 * leaves it by a store in the body, through its address, by a jump into the body or by its
 * start or bound. Each loop's passes are counted; where the counter leaves the byte, its low
 * byte alone would give another count. */

int up_to(void)
{
	int i, n = 0;
	for (i = 0; i < 20; i++) n++;
	for (i = 250; i < 255; i++) n++;
	for (i = 0; i <= 254; i++) n++;
	for (i = 0; i < 0; i++) n++;
	for (i = 200; i < 100; i++) n++;
	return n == 20 + 5 + 255;
}

int down_to(void)
{
	int i, n = 0;
	for (i = 10; i > 0; i--) n++;
	for (i = 255; i >= 1; i--) n++;
	for (i = 5; i > 5; i--) n++;
	return n == 10 + 255;
}

int stored_in_body(void)
{
	int i, n = 0;
	for (i = 0; i < 20; i++) {
		n++;
		if (i == 5) i = 260; /* 261 ends the loop; its low byte would not */
	}
	return n == 6 && i == 261;
}

int through_address(void)
{
	int i, n = 0, *p;
	for (i = 0; i < 20; i++) {
		n++;
		p = &i;
		if (*p == 3) *p = 266;
	}
	return n == 4;
}

int bounds_beyond(void)
{
	int i, n = 0;
	for (i = 0; i <= 255; i++) {
		n++;
		if (n > 300) break;
	}
	if (n != 256) return 0;
	n = 0;
	for (i = 2; i >= 0; i--) n++;
	if (n != 3 || i != -1) return 0;
	n = 0;
	for (i = -3; i < 2; i++) n++;
	if (n != 5) return 0;
	n = 0;
	for (i = 260; i < 20; i++) n++;
	if (n != 0) return 0;
	n = 0;
	for (i = 0; i < 20; i += 1) {
		n++;
		i += 255;
	}
	return n == 1;
}

/* Into the body from outside with the counter at 600 (its low byte 88). */
int jumped_into(int k)
{
	int i, n = 0;
	i = 600;
	if (k) goto inside;
	for (i = 0; i < 100; i++) {
	inside:
		n++;
		if (n > 30) break;
	}
	return n == 1;
}

int case_inside(int k)
{
	int i, n = 0;
	i = 520;
	switch (k) {
	case 0:
		for (i = 0; i < 10; i++) {
		case 1:
			n++;
			if (n > 30) break;
		}
	}
	return n == 1;
}

int main(void)
{
	if (!up_to()) return 1;
	if (!down_to()) return 2;
	if (!stored_in_body()) return 3;
	if (!through_address()) return 4;
	if (!bounds_beyond()) return 5;
	if (!jumped_into(1)) return 6;
	if (!case_inside(1)) return 7;
	return 0;
}
