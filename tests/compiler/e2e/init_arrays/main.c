/* Arrays from lists and strings: sizes from the list, zero-filled tails, tables in ROM. */
int primes[] = {2, 3, 5, 7, 11};
int partial[6] = {1, 2};
int trailing[] = {4, 5,};
char word[] = "abc";
/* The three characters fill the array and leave no room for a terminating zero, so length() must
   not be given this one. */
char exact[3] = "xyz";
/* "hi" and its zero take three bytes; the remaining three are zero too, which the check of
   roomy[5] relies on. */
char roomy[6] = "hi";
char spelled[] = {'o', 'k', 0};
unsigned char bytes[] = {128, 200, 255, 0x80 | 1};
char *names[] = {"zero", "one", "two"};
/* Addresses of elements are constants: these point at 3 and 11, and the last is a null pointer. */
int *places[] = {&primes[1], primes + 4, 0};
const int squares[] = {0, 1, 4, 9, 16, 25};
const unsigned char ramp[8] = {255, 254, 253};
const char title[] = "TITLE";
int counts[3] = {
	10,
	20,
	30
};

/* Counts bytes before the first zero, so s must be terminated. */
int length(char *s)
{
	int n;
	n = 0;
	while (s[n]) n++;
	return n;
}

int main()
{
	int i, sum;
	/* Five 2-byte ints make 10, and word counts its terminating zero. */
	if (sizeof primes != 10 || sizeof word != 4 || sizeof exact != 3) return 1;
	if (sizeof trailing != 4 || sizeof spelled != 3 || sizeof bytes != 4) return 2;
	sum = 0;
	for (i = 0; i < 5; i++) sum += primes[i];
	if (sum != 28) return 3;
	if (partial[0] != 1 || partial[1] != 2) return 4;
	for (i = 2; i < 6; i++)
		if (partial[i] != 0) return 5;
	if (trailing[1] != 5) return 6;
	if (length(word) != 3 || word[2] != 'c') return 7;
	if (exact[0] != 'x' || exact[2] != 'z') return 8;
	if (length(roomy) != 2 || roomy[5] != 0) return 9;
	if (length(spelled) != 2) return 10;
	if (bytes[0] != 128 || bytes[1] != 200 || bytes[2] != 255 || bytes[3] != 129) return 11;
	/* Read as a signed char, 255 would be -1 and fail here. */
	if (bytes[2] < 128) return 12;
	if (length(names[0]) != 4 || names[2][1] != 'w') return 13;
	if (*places[0] != 3 || *places[1] != 11 || places[2] != 0) return 14;
	sum = 0;
	for (i = 0; i < 6; i++) sum += squares[i];
	if (sum != 55) return 15;
	if (ramp[0] != 255 || ramp[2] != 253 || ramp[3] != 0 || ramp[7] != 0) return 16;
	if (length(title) != 5) return 17;
	if (counts[0] + counts[1] + counts[2] != 60) return 18;
	/* A global array that is not const is writable. */
	primes[0] = 100;
	word[0] = 'A';
	if (primes[0] != 100 || word[0] != 'A') return 19;
	return 0;
}
