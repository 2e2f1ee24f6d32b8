/* Mixes goto, a label and a case inside a while loop. */
int f(int a)
{
	goto nowhere;
twice:
twice:
	a = 1;
	while (a) { case 1: a = 0; }
	goto twice;
}
