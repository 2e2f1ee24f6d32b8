/* The globals take more than the work RAM below the stack: the program must not start,
 * since filling big[] would overwrite the return addresses. It says so on the screen and
 * halts without an exit record. */
char big[7600];

int main()
{
	int i;
	for (i = 0; i < 7600; i++) big[i] = 1;
	puts("ran anyway");
	return 5;
}
