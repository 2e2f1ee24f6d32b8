/* Uses __LINE__ and __FILE__ directly, through other macros, and in a call that spans two lines. */
__LINE__
#define L __LINE__
#define FL __FILE__
L FL


line5 __LINE__
#define TWO(a) a __LINE__
TWO(
x)
#define LL __LINE__ x
LL
