#define ONE 1
/* Redefines macros with equal and with different bodies, then tries malformed names and parameter
   lists. */
#define ONE 1 
#define ONE   1
#define ONE 2
/* Here the body itself changes, whereas the two definitions above differ from the first only in
   spacing. */
#define __LINE__ 7
__LINE__
#define F(a) a
#define F(a,b) a
#undef F
#undef F
#undef 3
#undef
#define
#define 3 x
#define G(a b) a
#define G(a
G ONE
#define H(a) old
#define H(a,) new
H(1)
#define H(a,3) bad
H(2)
#define B(a,b,) both
B(1,2)
#define W  	  spaced 	  out  
W
