/* Initialised globals count for the RAM the globals take: these reach the stack, so the
 * link fails naming _INITIALIZED, and the image it still writes does not start (nor copies
 * their values over the stack), and says why. */
char small[100];
char big[3700] = {1, 2, 3};
char more[3700] = {4};

int main()
{
	puts("ran anyway");
	return 5;
}
