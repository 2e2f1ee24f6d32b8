/* Compares arguments used raw by # and ## with arguments expanded first through a second macro:
   XSTR(ONE) yields "1" but STR(ONE) yields "ONE", and XCAT(ONE,TWO) gives 12. */
#define STR(x) #x
#define XSTR(x) STR(x)
#define CAT(a,b) a##b
#define XCAT(a,b) CAT(a,b)
#define ONE 1
#define TWO 2
#define ID(x) x
#define F(x) (x)
#define X X+1
XSTR(__LINE__) STR(__LINE__) XSTR(ONE) STR(ONE) XCAT(ONE,TWO) CAT(ONE,TWO)
ID(X) ID(ID(ONE)) ID(F)(3) ID(F) (4) ID(F (5)) XSTR(F) XSTR(ID(F)(6))
XSTR("a\n" 'b' 0x1F 1.5e+3 ONE) ID(  ONE  ) ID(
TWO)
#if ID(defined ONE) && XCAT(ON,E) == 1 && !ID(defined(THREE))
yes
#endif
