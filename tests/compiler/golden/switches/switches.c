/* Switches with fall-through, shared labels, a nested switch, an empty body and a continue to the
   loop around. */
int f(int v)
{
	switch (v) {
	case 1: v = 10;
	case 2: v = 20; break;
	case 3:
	case 4: return 4;
	case 'a':
		switch (v) {
		case -5: v = 0;
		default: v = 1;
		}
		break;
	default: v = 0;
	case 5: break;
	}
	while (v) {
		switch (v) {
		case 0: continue;
		}
		break;
	}
	switch (v) {}
	return v;
}
