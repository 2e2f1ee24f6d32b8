int h;
/* Uses A from the including file, and calls its two-parameter F with one argument. */
A
#define F(a,b) a
#define W F(1) tail
#define V W more
V
