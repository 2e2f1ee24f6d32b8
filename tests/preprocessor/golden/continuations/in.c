int a = 1 + \
  2;
char *s = "a\
b";
int b\
c;
#define LONG 1 + \
 2
int d = LONG;
int e;
