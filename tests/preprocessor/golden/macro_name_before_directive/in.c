#define F(a) a
/* The name F ends a line, and a directive follows before anything shows whether a call begins. */
int F
#define X 1
X
int F

  # if 1
int y;
#endif
F
(2)
