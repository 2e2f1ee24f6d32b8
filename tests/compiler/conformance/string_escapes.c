/* string literals with embedded zeros, octal and hex escapes */
int main(void)
{
    char s[] = "a\0b";
    const char *t = "\101\x42\103";
    if (sizeof s != 4) return 1;
    if (s[2] != 'b' || s[1] != 0) return 2;
    if (t[0] != 'A' || t[1] != 'B' || t[2] != 'C' || t[3] != 0) return 3;
    if ("\0"[0] != 0 || sizeof("\0") != 2) return 4;
    if ("\1234"[0] != 'S' || "\1234"[1] != '4') return 5;
    if ("\x7e"[0] != '~') return 6;
    if ("?"[0] != 63 || "\?"[0] != 63) return 7;
    return 0;
}
