/* Calls variadic macros with full, missing and empty arguments, and defines malformed parameter
   lists. */
#define F(x, ...) f(x, __VA_ARGS__)
#define G(...) g(__VA_ARGS__)
#define S(...) #__VA_ARGS__
#define H(a, ...) h(a)
F(1, 2, 3)
F(1, (2, 3), "a,b")
F(1)
G()
G(a, b)
S(a,b,c)
H(1)
H(1, 2)
H()
#define BAD(a, ..., b) no
#define BAD2(a, .. ) no
#define BAD3(... a) no
end
S(a, b)
S( a ,  b , c )
S(x,
  y)
F(1,  2)
