int a; // a comment
// a whole line
int b = 1 // after
  + 2;
char *s = "// not a comment"; char c = '/'; // but this is
int d = 6 / 2 /* block */ // line
;
#define X 1 // not in the body
int e = X;
// continued \
still the comment
int f;
#if 1 // a comment on a directive
int g;
#endif // here too
int h; //