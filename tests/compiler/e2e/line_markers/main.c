/* Comments over several lines make the preprocessor write line markers: before the locals
 * of a block and inside a statement written over several lines. The program must not care. */
int twice(int v)
{
	/* a comment
	   before the locals */
	int r;
	/* and another
	   between them */
	char c;
	c = 1;
	r = v /* a comment
	         inside the expression */
	    + v;
	return r + c - 1;
}

int main()
{
	int total;
	total = twice(10) +
		/* one more
		   over lines */
		twice(11);
	return total;
}
