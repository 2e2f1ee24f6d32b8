/* Defines a function that returns the sum of its argument and w. */
int twice(int v)
{
	return v + w;
}
