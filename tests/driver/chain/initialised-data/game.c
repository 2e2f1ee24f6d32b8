/* A const table costs no RAM, also one of const pointers; an initialised global lives in RAM
   and holds its value. */
typedef char *text;
int none(void) { return 0; }
const unsigned char table[] = {1, 2, 250};
char *const names[] = {"a", "bc"};
int (*const handlers[])(void) = {none, none};
const char *const motto = "hi";
const text title = "T";
char *const *pick = names;
const char banner[] = "READY";
int score = 1234;
char *message = "GO";
int cleared;

int main()
{
	return table[2] + score - 1234 - cleared + banner[5] + message[2] + names[1][2] +
	       handlers[1]() + motto[2] + title[1] + pick[0][1];
}
