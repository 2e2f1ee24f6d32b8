#define S(x) "x"
/* Puts parameter names inside quotes and a single # between names, forms that standard C neither
   stringizes nor pastes. */
#define Q(x) 'x'
#define T(x) "x and x"
S(abc) S("abc") Q(a) T(u) S(a b)
#define CAT(a,b) a#b
#define V1 one
CAT(x,y) CAT(V,1) CAT(x, 12)
#define N(n) v#12#n
N(3)
#define D a # b
D
#define P(x) x#+
P(q)
#define Z z#
Z
end
