/* Assigns number, character and string constants in many spellings to two globals, then returns a
   sum of sizeof values. */
int n;
char *s;
int main()
{
	n = 0x1F; n = 0X1f; n = 037; n = 08; n = 019;
	n = 32768; n = 32767; n = -1; n = 10000; n = 0x;
	n = 'a'; n = '\n'; n = 'ab'; n = ''; n = '\\'; n = '\''; n = '\0';
	s = "ab"; s = "cd";
	s = "tab\there\"q\"\0";
	n = '\r'; n = '\f'; n = '\b'; n = '\q'; n = + - 5; n = 0xfF;
	s = "\r\f\b\q";
	n = sizeof(int) + sizeof(char) + sizeof(n) + sizeof(s);
	return n;
}
