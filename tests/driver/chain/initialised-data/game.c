/* A const table costs no RAM; an initialised global lives in RAM and holds its value. */
const unsigned char table[] = {1, 2, 250};
const char banner[] = "READY";
int score = 1234;
char *message = "GO";
int cleared;

int main()
{
	return table[2] + score - 1234 - cleared + banner[5] + message[2];
}
