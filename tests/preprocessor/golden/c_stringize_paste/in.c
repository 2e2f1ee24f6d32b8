/* Works through # and ## at their edges: empty arguments, spaces and comments inside an argument,
   quotes to escape, and pastes with an empty side, such as CAT(,z), which gives z. */
#define S(x) #x
#define CAT(a,b) a##b
#define V1 one
S(abc) S( a   b  "q\"\\" 'c' '"' ) S() S(  "x" ) S(a
b) S(/* c */ p /* d */ q)
CAT(x,y) CAT(V,1) CAT(x, 12) CAT(,z) CAT(z,) CAT(,) CAT(+,=) CAT( a , b ) CAT(S,(k))
#define J(a,b,c) a ## b ## c
J(1,2,3) [J(,,)] J(p,,q) J(,u,)
#define OBJ a ## b
OBJ
#define W(x) [ #x ]
W(  spaced  out  )
#define OLD(x) x#y #x
OLD(q)
#define H #x
H
#define SELF(x) SELF ## x x ## SELF
SELF(_tail)
#define BAD ## x
#define BAD2 x ##
end
