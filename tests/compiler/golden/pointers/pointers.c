/* Works through pointer arithmetic, differences, a comparison, indexing and address-taking on int
   and char pointers, over global and local arrays. */
int *p, *q, arr[4];
char *s, str[4];
int n;
int main()
{
	int la[3];
	int *lp;
	n = p - q;
	p = p + 1;
	p = 1 + p;
	p = p - 1;
	n = p < q;
	s = s + 1;
	n = s - str;
	p = arr + n;
	p = n + arr;
	p = arr - n;
	n = arr - p;
	lp = la + 1;
	n = lp - la;
	p++;
	--p;
	n = *p;
	*p = 5;
	n = arr[n];
	n = str[2];
	n = la[1];
	s = &str[1];
	lp = &la[2];
	lp = &n;
	lp = lp + 1;
	*s++ = 0;
	p += 2;
	return *(p + 1);
}
