/* Bytes above 127 written as they are; 0xA2 would read as a quote with its top bit cut. */
int raw_bytes()
{
	char *s;
	s = "¢é€";
	return (s[0] & 255) == 162 && (s[1] & 255) == 233 && (s[2] & 255) == 128 && s[3] == 0;
}
