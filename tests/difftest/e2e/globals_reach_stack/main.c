/* The globals take more than the work RAM below the stack: the link fails, and the image it
 * still writes must not start, since filling big[] and more[] would overwrite the return
 * addresses. It says so on the screen and halts without an exit record. */
char big[3800];
char more[3800];

int main()
{
	int i;
	for (i = 0; i < 3800; i++) big[i] = more[i] = 1;
	puts("ran anyway");
	return 5;
}
