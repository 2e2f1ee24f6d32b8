/* character constants */
int main(void)
{
    char c = 'A';
    if (c != 65) return 1;
    if ('\n' != 10 || '\t' != 9 || '\0' != 0 || '\r' != 13) return 2;
    if ('\'' != 39 || '\\' != 92 || '\"' != 34 || '"' != 34) return 3;
    /* Hex 7f and octal 177 are both 127. */
    if ('\x7f' != 127 || '\177' != 127) return 4;
    if ('\a' != 7 || '\b' != 8 || '\f' != 12 || '\v' != 11) return 5;
    if ('0' + 5 != '5') return 6;
    /* In C a character constant has type int, not char. */
    if (sizeof('a') != sizeof(int)) return 7;
    c = '\xff';
    /* The byte 0xFF is -1 in a signed char. */
    if (c != -1) return 8;
    if ('z' - 'a' != 25) return 9;
    return 0;
}
