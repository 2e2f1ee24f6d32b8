#define F(x) x
/* The second call runs over seven lines, so the text after it shows whether line positions are
   kept. */
first
F(a





b)
after
