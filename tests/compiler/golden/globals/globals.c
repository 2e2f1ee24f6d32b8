/* Declares globals as plain variables, arrays, pointers, statics and externs; two long names
   differ only after their shared first 27 characters. */
int a, b[10];
char c, *s, buf[5];
int *ip, empty[];
static int hidden;
static counter;
extern int outside;
extern char ext[];
void nothing;
int name_of_16_chars;
int a_name_longer_than_sixteen_chars;
int a_name_longer_than_sixteen_xx;
int main() { return a_name_longer_than_sixteen_chars + name_of_16_chars; }
