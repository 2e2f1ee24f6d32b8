#define X X+1
/* Defines macros that lead back to themselves, directly or through each other, so unlimited
   expansion would never finish. */
X
#define F(a) F(a)+a
F(2)
#define A B
#define B A
int A; after
#define C(x) D(x)
#define D(x) C(x)
int C(1) resumed;
next line
