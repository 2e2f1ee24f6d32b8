#define F(a,b) [a|b]
/* Calls a two-parameter macro with too few, too many and empty arguments, and uses its bare name. */
F(1)
F(1,2,3)
F()
F(,)
F(1,)
F
F+1
int F;
#if F
#endif
end
